/*
 * Shows the part's pages one at a time, with arrows that rest after each turn and a button to the
 * next activity from the last page on. ShowPage does each turn: it silences and closes what
 * belongs to the old page, builds the new one, updates the buttons and restarts the rest. In a
 * writing story it may then cover the page with a veil and a pop-up. While _popup is set, Next,
 * the reading aloud and StopAudio turn to the pop-up first, so clearing it is what gives control
 * back to the page.
 */
#include "app/reading/screens/read.h"

#include <utility>

#include "app/reading/pages/page_buttons.h"
#include "app/reading/pages/page_progress.h"
#include "app/reading/pages/page_view.h"
#include "app/reading/screens/prediction_test.h"
#include "app/shell/content/writing.h"
#include "app/shell/window/vesk_window.h"
#include "app/writing/writing_popup.h"
#include "frame/logs/error.h"
#include "frame/scanning/scan_group.h"
#include "ui/canvas/canvas.h"

namespace Vesk {
namespace {

constexpr TimeSpan ShortRest = TimeSpan::FromSeconds(0.5);
constexpr TimeSpan LongRest = TimeSpan::FromSeconds(4);
constexpr Color VeilColor{100, 0, 0, 0};
constexpr int VeilZ = 1000;

}  // namespace

void Read::Init(VeskWindow& owner) {
  StoryView::Init(owner, TextResource::Empty(), /*exitToIntro=*/false);
  _left = PageButtons::AddBack(*this);
  _right = PageButtons::AddNext(*this);
  for (const Ref<Button>& arrow : {_left, _right}) {
    arrow->SetPushButton(true);
    arrow->SetOnlyPush(true);
    arrow->SetVisible(false);
  }
  _test = IsWriting() ? PageButtons::AddWrite(*this) : PageButtons::AddTest(*this);
  _progress = Make<PageProgress>(*this, GetStory()->PageCount(), /*canSetPageByClicking=*/true,
                                 /*test=*/false);
  // ShowPage uses the arrows, the test button and the progress dots, so all of them must exist by
  // now.
  ShowPage(0);
  SetMainFunction([this] { StartAutoReadTimer(); });
}

void Read::ShowPage(int page, std::optional<TransitionType> transition) {
  const int pageCount = GetStory()->PageCount();
  if (page < 0 || page >= pageCount) return;
  // The audio must stop before ClosePopup, because StopAudio reaches the pop-up's sound only while
  // _popup is still set.
  StopAudio();
  StopGlossary();
  ClosePopup();

  const Ref<PageView> old = _currentPage;
  _currentPage = Make<PageView>(*this, page, /*wantsClicks=*/true);
  _page = page;
  TurnFrom(old, transition);

  _progress->UpdateProgress(page);
  _left->SetVisible(page > 0);
  _right->SetVisible(page + 1 < pageCount);
  // Nothing here hides the button again, so once the last page was reached it stays while the
  // student turns back.
  if (page + 1 == pageCount) _test->SetVisible(true);
  RestArrows();

  const std::optional<int> chapter = _currentPage->ChapterStart();
  if (chapter && IsWriting()) CoverChapterPage(*chapter);
}

void Read::RestArrows() {
  const bool longRest = GetVeskWindow().GetPreferences()->DelayNextButton();
  for (const Ref<Button>& arrow : {_left, _right}) {
    arrow->SetActive(false);
    if (longRest) arrow->SetOpacity(PageButtons::WaitingOpacity);
  }
  ActivateArrowsAfter(longRest ? LongRest : ShortRest);
}

void Read::ActivateArrowsAfter(TimeSpan delay) {
  // A fresh command makes an earlier wait void. With the long rest, a turn at 0 s and another by a
  // dot at 3 s, the first wait ends at 4 s without effect and the arrows wake at 7 s.
  _delayActivating = CommandInfo::New();
  QueueCommand(_delayActivating, delay);
}

void Read::ActivateArrows() {
  for (const Ref<Button>& arrow : {_right, _left}) {
    if (!arrow->Visible()) continue;
    PageButtons::SetAvailable(*arrow, true);
    arrow->SetState(PushState::Up);
  }
}

void Read::CoverChapterPage(int chapter) {
  // A single pixel of its colour, stretched over the page, takes no more memory than a pixel.
  _popupBack = Make<Button>(*_currentPage, Make<Canvas>(1, 1, VeilColor));
  _popupBack->SetSize(_currentPage->GetSize());
  _popupBack->Place(0, 0, VeilZ);
  // A click on the veil thus acts as Next and closes the pop-up before any page is turned.
  _popupBack->SetCommand(_right->Command());
  // Scanning must not reach the covered page; OnWritingPopupFinish adds it back.
  Scanning()->Remove(_currentPage->Scanning());

  const Ref<Writing> story = GetStory().As<Writing>();
  const Ref<WritingPart>& part = story->CurrentWritingPart();
  const auto begins = [chapter](const Ref<WritingTopic>& topic) {
    return topic && topic->Chapter == chapter;
  };
  if (begins(part->Topic1())) {
    _popup = Make<WritingPopup>(*this, story, WritingPopupDisplay::Instruction1);
  } else if (begins(part->Topic2())) {
    _popup = Make<WritingPopup>(*this, story, WritingPopupDisplay::Instruction2);
  } else {
    Error::WriteLine("Writing missing chapter id match! {}", chapter);
  }
  // The dots could turn the page from under the pop-up, so they ignore the mouse while one is
  // open. ClosePopup frees them again.
  _progress->SetIgnoreMouse(static_cast<bool>(_popup));
}

void Read::ClosePopup() {
  _progress->SetIgnoreMouse(false);
  // The members are emptied before Purge runs, so whatever looks at them meanwhile finds no
  // pop-up, and a call with nothing open does no harm.
  if (const auto popup = std::exchange(_popup, nullptr)) popup->Purge();
  if (const auto veil = std::exchange(_popupBack, nullptr)) veil->Purge();
}

void Read::OnWritingPopupFinish() {
  // Next rests again for the short time, even where the preference asks for the long one, and the
  // new wait replaces the one begun by the page turn.
  _right->SetActive(false);
  if (_currentPage) Scanning()->Add(_currentPage->Scanning());
  ClosePopup();
  // This follows ClosePopup because OnAutoRead would otherwise read the pop-up's prompt instead of
  // the page.
  StartAutoReadTimer();
  ActivateArrowsAfter(ShortRest);
}

VeskPage Read::NextActivity() const {
  if (IsWriting()) return VeskPage::StoryWrite;
  return PredictionTest::TestProblems() > 0 ? VeskPage::StoryPredictionTest
                                            : VeskPage::StoryVocabularyTest;
}

bool Read::HandleCommand(const CommandInfo& command) {
  if (command == _left->Command()) {
    // ShowPage ignores a page outside the part, so neither arrow needs a check of its own.
    ShowPage(_page - 1, TransitionType::PageTurnBack);
  } else if (command == _right->Command() && _popup) {
    StopAudio();
    OnWritingPopupFinish();
  } else if (command == _right->Command()) {
    ShowPage(_page + 1, TransitionType::PageTurn);
  } else if (command == _test->Command()) {
    QueueCommand(VeskCommands::LoadPage(NextActivity()));
  } else if (command == _delayActivating) {
    ActivateArrows();
  } else {
    return StoryView::HandleCommand(command);
  }
  return true;
}

bool Read::OnSwipe(SwipeDirection direction) {
  if (direction == SwipeDirection::Left) PageButtons::ClickIfAvailable(*_right);
  if (direction == SwipeDirection::Right) PageButtons::ClickIfAvailable(*_left);
  return StoryView::OnSwipe(direction);
}

void Read::OnAutoRead(const Ref<TalkingText>& sound) {
  if (_popup) {
    _popup->ReadPrompt();
  } else {
    StoryView::OnAutoRead(sound);
  }
}

bool Read::OnSelectAnswer(QuestionType type, const Ref<Paragraph>& answer) {
  PageButtons::SetAvailable(*_right, true);
  return StoryView::OnSelectAnswer(type, answer);
}

void Read::StopAudio() {
  if (_popup) _popup->StopAudio();
  StoryView::StopAudio();
}

}  // namespace Vesk
