#pragma once

#include <map>
#include <vector>

#include "app/reading/screens/test_screen.h"

namespace Vesk {

class PageProgress;

/// The comprehension test: one page for each type of question, and then the results. A pick is
/// judged and recorded by Next. When the student must answer correctly, a wrong choice is taken
/// away and a right one is praised before the page turns.
class Test : public TestScreen {
 public:
  /// The dots of the vocabulary test, which lie between the prediction check's and this test's.
  static constexpr int VocabularySteps = 2;

  /// In the order of asking. The opinion types are there when the open part asks them.
  static std::vector<QuestionType> QuestionTypes();
  /// The length of the row of dots that all three tests share.
  static int TotalTestProblems();

  void Init(VeskWindow& owner);

  using StoryView::ShowPage;
  /// `page` is an index of `QuestionTypes`. A type that the part lacks is logged and skipped, and
  /// after the last come the results.
  void ShowPage(int page, std::optional<TransitionType> transition) override;
  void NextPage();
  /// Does nothing while the hint's page is shown.
  void SetRightActive(bool active);

  /// Only keeps the choice, until Next.
  bool OnSelectAnswer(QuestionType type, const Ref<Paragraph>& answer) override;
  Routine Load() override;
  bool HandleCommand(const CommandInfo& command) override;
  bool OnSwipe(SwipeDirection direction) override;

 private:
  void OnQuestionLoaded() override;
  bool OffersHints() const override;
  void ShowQuestion(int page, QuestionType type, std::optional<TransitionType> transition);
  void OnNext();
  /// False when the student has to choose again.
  bool JudgeChoice(QuestionView& page);
  void HelpAfterWrongChoice(const QuestionView& page);
  /// What is said after the praise. Empty when the page is to turn without a word.
  std::vector<Ref<Sound>> MakeFeedback(const Question& question);

  Ref<PageProgress> _progress;
  /// Picked, and not yet judged.
  std::map<QuestionType, Ref<Paragraph>> _choices;
  CommandInfo _cmdNextPage = CommandInfo::New();
  bool _mustAnswerCorrect = false;
};

}  // namespace Vesk
