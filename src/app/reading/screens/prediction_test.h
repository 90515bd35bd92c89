#pragma once

#include "app/reading/screens/test_screen.h"

namespace Vesk {

/// The first of the tests. The narrator repeats what the student predicted in the preview and says
/// whether it was right. A right prediction leads on to the vocabulary test by itself; after a
/// wrong one the student chooses again. Every pick is recorded at once.
class PredictionTest : public TestScreen {
 public:
  /// How many of the tests' dots are this screen's: 1 when a prediction was made, else 0.
  static int TestProblems();

  void Init(VeskWindow& owner);

  using StoryView::ShowPage;
  /// Shows the question anew, whatever the page.
  void ShowPage(int page, std::optional<TransitionType> transition) override;

  void StopSound() override;
  bool OnSelectAnswer(QuestionType type, const Ref<Paragraph>& answer) override;
  bool HandleCommand(const CommandInfo& command) override;

 private:
  void Main();
  /// Says whether the prediction was right. Empty when the page asks again in words of its own.
  Ref<Sound> MakeClosing(const Paragraph& prediction);
  void OnOpeningOver();
  void OnNext();
  /// What is said after the praise. Empty when the screen is left without a word.
  Ref<Sound> MakeFeedback();
  void PraiseAndLeave();

  /// Empty when the part asks for no prediction.
  Ref<Question> _question;
  CommandInfo _openingOver = CommandInfo::New();
  bool _correct = false;
  /// The page itself is read in place of a closing sentence.
  bool _playNowWhat = false;
};

}  // namespace Vesk
