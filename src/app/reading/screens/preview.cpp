/*
 * Shows a few story pages that turn by themselves and then asks for a prediction. ShowPage builds
 * the page for a step and gives it OnPageAtRest as its main function, which queues the next turn
 * or, on the prediction page, starts the timer for reading aloud. A pick waits in _choice until
 * Finish records it and loads the title page. Steps run from 0 to _pageCount, and the last one is
 * the prediction.
 */
#include "app/reading/screens/preview.h"

#include <algorithm>
#include <utility>

#include "app/reading/pages/page_buttons.h"
#include "app/reading/pages/page_progress.h"
#include "app/reading/questions/prediction.h"
#include "app/shell/assets/english.h"
#include "app/shell/content/story.h"
#include "app/shell/window/vesk_window.h"
#include "frame/logs/error.h"
#include "frame/scanning/scan_manager.h"

namespace Vesk {
namespace {

constexpr TimeSpan PageDelay = TimeSpan::FromSeconds(4);

}  // namespace

void Preview::Init(VeskWindow& owner) {
  StoryView::Init(owner, English::Prediction(), /*exitToIntro=*/false);
  _pageCount = std::min(MaxPages, GetStory()->PageCount());
  _progress = Make<PageProgress>(*this, _pageCount, /*canSetPageByClicking=*/false, /*test=*/false);
  _right = PageButtons::AddNext(*this);
  ShowPage(0);
}

// The listed page numbers count from 1, the result from 0. With the list 2, 5, 9 in a story of 8
// pages, step 0 gives page 1, step 2 falls back to page 2 because 9 does not exist, and step 3 is
// past the list and gives page 3.
int Preview::StoryPageOf(int step) const {
  const std::vector<int>& numbers = GetStory()->PreviewPages();
  if (step >= std::ssize(numbers)) return step;
  const int number = numbers.at(step);
  return number >= 1 && number <= GetStory()->PageCount() ? number - 1 : step;
}

void Preview::ShowPage(int page, std::optional<TransitionType> transition) {
  const Ref<PageView> old = _currentPage;
  const bool asksPrediction = page >= _pageCount;
  // A turn still queued for the previous page carries the old command, so it cannot skip the new
  // page.
  _cmdNextPage = CommandInfo::New();
  _page = page;
  if (asksPrediction) {
    _currentPage = Make<Prediction>(*this, /*firstTime=*/true, /*test=*/false);
  } else {
    _currentPage = Make<PageView>(*this, StoryPageOf(page), /*wantsClicks=*/false);
  }
  _currentPage->SetMainFunction([this] { OnPageAtRest(); });

  if (transition) {
    _currentPage->StartTransition(*transition, old, PageTurnTime);
  } else if (old) {
    old->Purge();
  }

  _progress->UpdateProgress(page);
  _right->SetVisible(asksPrediction);
  PageButtons::SetAvailable(*_right, false);
}

void Preview::OnPageAtRest() {
  if (_page < _pageCount) {
    QueueCommand(_cmdNextPage, PageDelay);
  } else if (GetStory()->GetQuestion(QuestionType::Prediction)) {
    GetVeskWindow().GetScanManager()->ResetScanning();
    StartAutoReadTimer();
  } else {
    // Finish is called with no choice here, so nothing is recorded.
    Error::WriteLine("Preview skips a missing question type: {}", NameOf(QuestionType::Prediction));
    Finish();
  }
}

bool Preview::OnSelectAnswer(QuestionType /*type*/, const Ref<Paragraph>& answer) {
  PageButtons::SetAvailable(*_right, true);
  _choice = answer;
  return true;
}

bool Preview::HandleCommand(const CommandInfo& command) {
  if (command == _cmdNextPage) {
    ShowPage(_page + 1, TransitionType::PageTurn);
  } else if (command == _right->Command()) {
    Finish();
  } else {
    return StoryView::HandleCommand(command);
  }
  return true;
}

void Preview::Finish() {
  // The exchange empties _choice, so a second Finish would not record it again.
  if (const Ref<Paragraph> choice = std::exchange(_choice, nullptr)) {
    GetVeskWindow().SetAnswered(QuestionType::Prediction, choice);
  }
  _right->SetActive(false);
  QueueCommand(VeskCommands::LoadPage(VeskPage::StoryTitle2));
}

}  // namespace Vesk
