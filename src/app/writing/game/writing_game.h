#pragma once

#include <array>
#include <map>
#include <string_view>

#include "app/shell/screens/sound_chain.h"
#include "app/shell/screens/story_view.h"

namespace Quendry {
class TalkingRadioButton;
}  // namespace Quendry

namespace Vesk {

class GameView;
class PageProgress;
class Writing;
class WritingAlt;
class WritingPopup;
struct WritingActivity;

/// Teaches the parts of an opinion text on a model paragraph. For each kind of sentence the
/// narrator explains and reads the model's, and then a pop-up asks which of two sentences is of
/// that kind. The answers are judged by the window, and never saved.
class WritingGame : public StoryView {
 public:
  static constexpr std::array GameQuestionTypes{QuestionType::GameIntroduction,
                                                QuestionType::GameOpinion, QuestionType::GameReason,
                                                QuestionType::GameConclusion};
  /// The dots before that of the first question.
  static constexpr int LeadingDots = 2;
  static constexpr int TotalGameProblems = GameQuestionTypes.size() + LeadingDots;

  /// Lights the words of the phrase in a choice, and circles those of their first line.
  static void HighlightString(std::string_view phrase, const Ref<TalkingRadioButton>& choice);

  /// The open story must be a `Writing`.
  void Init(VeskWindow& owner);
  void Purge() override;

  Ref<Writing> GetWriting() const;
  const Ref<WritingAlt>& GetWritingAlt() const { return _writingAlt; }
  Ref<TalkingView> QuestionTalker() override;
  const WritingActivity& ActivityOf(int page) const;
  /// Drawn once for each type. Empty for a type of another activity, and when the narrator's file
  /// lacks what the question needs.
  Ref<Question> GetQuestion(QuestionType type) const;
  std::optional<OwnQuestion> GetOwnQuestion(QuestionType type) const override {
    return OwnQuestion{GetQuestion(type), /*MaySave=*/false};
  }

  int Page() const { return _page; }
  Ref<PageView> CurrentPage() const override;
  void SetCurrentPage(Ref<PageView> page) override;
  using StoryView::ShowPage;
  /// The page is redrawn in place, whatever the transition.
  void ShowPage(int page, std::optional<TransitionType> transition) override;
  /// After the last question it leads back to the title page.
  void NextPage();

  /// A choice has been selected, and can be given with Next.
  void OnSelectAnswer();
  bool OnSelectAnswer(QuestionType type, const Ref<Paragraph>& answer) override;

  void StopSound();
  /// A praise that it cuts short still turns the page.
  void StopAudio() override;
  void StartNextSound(const Ref<TalkingText>& caption) override;
  void OnAutoRead(const Ref<TalkingText>& sound) override;
  bool OnSwipe(SwipeDirection direction) override;
  bool HandleCommand(const CommandInfo& command) override;
  bool AskToExit() const override { return true; }

 private:
  Ref<Question> DrawQuestion(int page) const;
  void OnNext();
  void Praise(const Question& question, const Ref<TalkingRadioButton>& choice);
  Ref<Sound> MakeFeedback(const Question& question);
  void SetPraising(bool praising);

  Ref<Button> _right;
  Ref<PageProgress> _progress;
  Ref<WritingAlt> _writingAlt;
  Ref<GameView> _currentPage;
  Ref<WritingPopup> _popup;
  SoundChain _sound;
  mutable std::map<QuestionType, Ref<Question>> _questionKeeper;
  CommandInfo _cmdNextPage = CommandInfo::New();
  int _page = 0;
  bool _praising = false;
};

}  // namespace Vesk
