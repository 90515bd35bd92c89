/*
 * Shows one question at a time and handles the side trip to the story page that holds its answer.
 * BeginQuestion installs a question with its buttons, and the load handler decides later whether
 * Hint appears. Hint swaps the current page but leaves the page index alone, so Test can return by
 * calling ShowPage with that same index. Init has to run first, since the other methods use the
 * buttons it creates.
 */
#include "app/reading/screens/test_screen.h"

#include "app/reading/pages/page_buttons.h"
#include "app/reading/questions/question_view.h"
#include "app/shell/content/story.h"
#include "app/shell/screens/frames_sound.h"
#include "app/shell/window/vesk_window.h"

namespace Vesk {
namespace {

/// With more choices left than this, the student has to find the answer on the hint's page alone.
constexpr int ChoicesForStrongHint = 2;

}  // namespace

void TestScreen::Init(VeskWindow& owner, const Ref<TextResource>& subtitle) {
  StoryView::Init(owner, subtitle, /*exitToIntro=*/true);
  _hint = PageButtons::AddHint(*this);
  _test = PageButtons::AddTest(*this);
  _right = PageButtons::AddNext(*this);
}

Ref<QuestionView> TestScreen::CurrentQuestion() const {
  return _currentPage.As<QuestionView>();
}

void TestScreen::BeginQuestion(int page, const Ref<QuestionView>& question) {
  _page = page;
  _currentPage = question;
  _right->SetVisible(true);
  _test->SetVisible(false);
  _hint->SetVisible(false);
  question->PostLoadHandler.Add(this, &TestScreen::OnQuestionLoaded);
}

void TestScreen::OnQuestionLoaded() {
  const Ref<QuestionView> page = CurrentQuestion();
  // The page may have been swapped for a hint's page, or hold no question; Hint then stays as it
  // is.
  if (!page || !page->GetQuestion()) return;
  _hint->SetVisible(OffersHints() && !page->GetQuestion()->HintId().empty());
}

void TestScreen::ShowHintPage() {
  const Ref<QuestionView> question = CurrentQuestion();
  if (!question || !question->GetQuestion()) return;
  const std::string& hintId = question->GetQuestion()->HintId();
  const int page = GetStory()->GetHintPage(hintId);
  // A hint that the story cannot place leaves the question, its sound and its buttons untouched.
  if (page < 0) return;

  // This also cancels the command that was to follow the feedback, which would otherwise arrive
  // over the hint's page.
  StopSound();
  StopAudio();
  GetVeskWindow().SetHintUsed(question->GetQuestionType());
  // With two choices left the page receives the hint's id; with three it receives an empty string.
  const bool pointsAtAnswer = question->ChoicesLeft() <= ChoicesForStrongHint;
  _currentPage = Make<PageView>(*this, page, /*wantsClicks=*/true, pointsAtAnswer ? hintId : "");
  // `question` still holds the old page, although `_currentPage` has already been replaced.
  TurnFrom(question, TransitionType::PageTurnBack);
  StartAutoReadTimer(PageTurnMilliseconds);

  _hint->SetVisible(false);
  _right->SetVisible(false);
  _test->SetVisible(true);
}

bool TestScreen::HandleCommand(const CommandInfo& command) {
  if (command == _hint->Command()) {
    ShowHintPage();
  } else if (command == _test->Command()) {
    ShowPage(_page, TransitionType::PageTurn);
  } else {
    return StoryView::HandleCommand(command);
  }
  return true;
}

Ref<Sound> TestScreen::Narrate(const Paragraph& paragraph) {
  return GetSound() ? Make<FramesSound>(*this, GetSound(), paragraph.TimeCodeAll()) : nullptr;
}

void TestScreen::Say(std::vector<Ref<Sound>> sounds, const CommandInfo& done) {
  _feedback.Play(std::move(sounds), done);
}

void TestScreen::StopSound() {
  _feedback.Stop();
}

void TestScreen::Purge() {
  StopSound();
  StoryView::Purge();
}

}  // namespace Vesk
