/*
 * Checks what StoryView does for the screens derived from it: the delayed auto-read, the scanning
 * order around the exit button, the subtitle and where the exit leads. A bare activity counts the
 * auto-reads, and the tests move the app's time on by hand to see when the count rises.
 */
#include "app/shell/screens/story_view.h"

#include <gmock/gmock.h>

#include "app/shell/screens/book_launcher.h"
#include "app/shell/screens/intro.h"
#include "controls/exit_button.h"
#include "frame/scanning/scan_group.h"
#include "support/vesk_app.h"
#include "talkingbook/talking_sound.h"

namespace Vesk {
namespace {

// Its page methods do nothing, so what is measured comes from StoryView. Overriding one ShowPage
// would hide the inherited overloads, hence the using line.
class CountingActivity : public StoryView {
 public:
  Ref<PageView> CurrentPage() const override { return nullptr; }
  void SetCurrentPage(Ref<PageView>) override {}
  using StoryView::ShowPage;
  void ShowPage(int, std::optional<TransitionType>) override {}
  void OnAutoRead(const Ref<TalkingText>&) override { ++autoReads; }

  int autoReads = 0;
};

class StoryViewTest : public testing::Test {
 protected:
  Ref<CountingActivity> Show(bool exitToIntro = false) {
    _app.OpenStory("Side by Side");
    const auto activity =
        Make<CountingActivity>(_app.Main(), Make<TextResource>("Try"), exitToIntro);
    _app.Settle();
    return activity;
  }

  Testing::VeskApp _app;
};

TEST_F(StoryViewTest, AutoReadComesOnceAfterItsDelay) {
  const auto activity = Show();
  activity->StartAutoReadTimer();
  // Starting again replaces the first timer: with 1500 the reading comes between 2.4 and 2.6
  // seconds, and the count is then 1, not 2.
  activity->StartAutoReadTimer(1500);
  _app.AdvanceSeconds(2.4);
  EXPECT_EQ(activity->autoReads, 0);
  _app.AdvanceSeconds(0.2);
  EXPECT_EQ(activity->autoReads, 1);
}

TEST_F(StoryViewTest, AutoReadIsDroppedWhenStoppedSpokenOverOrSwitchedOff) {
  const auto activity = Show();
  activity->StartAutoReadTimer();
  activity->StopAudio();
  _app.AdvanceSeconds(2);

  activity->StartAutoReadTimer();
  // Sound that plays while the timer runs cancels the reading. The wait of 3 seconds goes well
  // beyond the 1.5 of sound, so it also shows that the reading isn't made up for afterwards.
  activity->GetTalkingSound()->Play(nullptr, 0, 1.5);
  _app.AdvanceSeconds(3);

  _app.Prefs().PrefAutoRead()->SetValue(false);
  activity->StartAutoReadTimer();
  _app.AdvanceSeconds(2);
  // One count covers the three cases, so a failure here doesn't tell which of them let a reading
  // through.
  EXPECT_EQ(activity->autoReads, 0);
}

TEST_F(StoryViewTest, ControlsAreScannedAroundTheExitWhichLeadsWhereItWasTold) {
  const auto activity = Show(/*exitToIntro=*/true);
  const auto exit = _app.Find<ExitButton>();
  const auto after = Make<Button>(*activity, Size(9, 9));
  const auto before = Make<Button>(*activity, Size(9, 9));
  activity->AddScanningAfterExit(after);
  activity->AddScanningBeforeExit(before);
  // The later button was added first, so the list shows that the place comes from the method
  // called and not from the order of the calls.
  EXPECT_THAT(activity->Scanning()->List(), testing::ElementsAre(before, exit, after));

  EXPECT_TRUE(_app.Shows("Try"));
  activity->SetSubtitle(TextResource::Empty());
  EXPECT_FALSE(_app.Shows("Try"));
  _app.Click(exit);
  EXPECT_TRUE(_app.Screen<Intro>());
}

}  // namespace
}  // namespace Vesk
