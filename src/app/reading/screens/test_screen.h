#pragma once

#include "app/shell/screens/sound_chain.h"
#include "app/shell/screens/story_view.h"

namespace Vesk {

class QuestionView;

/// What the prediction check and the comprehension test share: a question with Next, and a Hint
/// button that turns to the story's page with the answer, from where Test turns back.
class TestScreen : public StoryView {
 public:
  /// The index last given to `ShowPage`.
  int Page() const { return _page; }
  Ref<PageView> CurrentPage() const override { return _currentPage; }
  void SetCurrentPage(Ref<PageView> page) override { _currentPage = std::move(page); }

  /// Silences the narrator's feedback, and cancels what was to follow it.
  virtual void StopSound();

  bool AskToExit() const override { return true; }
  bool HandleCommand(const CommandInfo& command) override;
  void Purge() override;

 protected:
  void Init(VeskWindow& owner, const Ref<TextResource>& subtitle);

  Button& NextButton() const { return *_right; }
  Button& HintButton() const { return *_hint; }
  /// Empty while the hint's page is shown.
  Ref<QuestionView> CurrentQuestion() const;

  /// Makes it the current page, with the buttons of a question.
  void BeginQuestion(int page, const Ref<QuestionView>& question);
  /// Shows Hint, if the question has one.
  virtual void OnQuestionLoaded();
  virtual bool OffersHints() const { return true; }

  /// A sound of one paragraph of the story's narration; empty when there is no narration.
  Ref<Sound> Narrate(const Paragraph& paragraph);
  /// Plays those that are not empty in turn, in place of any earlier ones, and then queues `done`.
  void Say(std::vector<Ref<Sound>> sounds, const CommandInfo& done);

 private:
  void ShowHintPage();

  Ref<Button> _right;
  Ref<Button> _hint;
  Ref<Button> _test;
  Ref<PageView> _currentPage;
  SoundChain _feedback;
  int _page = 0;
};

}  // namespace Vesk
