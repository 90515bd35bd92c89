/*
 * Moves the keyboard focus around a row of five buttons by call, by Tab and by tap, and checks who
 * holds it. Focus changes take effect at once, while the commands that report them are read only
 * after the app has stepped.
 */
#include <gtest/gtest.h>

#include "controls/button.h"
#include "support/test_app.h"

namespace Testing {
namespace {

struct FocusTest : testing::Test {
  FocusTest() {
    for (int index = 0; index < 5; ++index) {
      controls.push_back(Make<Button>(*view, Size(50, 50)));
      controls.back()->Place(60 * index, 0);
    }
  }

  TestApp app;
  Ref<View> view = app.Show<View>();
  std::vector<Ref<Button>> controls;
};

TEST_F(FocusTest, TheLossIsReportedBeforeTheGain) {
  const CommandInfo change = CommandInfo::New();
  controls[0]->SetLostFocusCommand(change.SubCommand("lost"));
  controls[1]->SetGotFocusCommand(change.SubCommand("got"));
  controls[0]->Focus();
  controls[1]->Focus();
  app.Step();

  // Both subcommands are gathered under their parent command in the order of dispatch, so the
  // first entry tells which was sent first.
  const auto changes = app.Dispatched(change);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].Info().As<std::string>(), "lost");
}

TEST_F(FocusTest, TabPassesOverUnwillingControlsAndWrapsBothWays) {
  controls[1]->SetActive(false);
  controls[2]->SetVisible(false);
  controls[3]->SetWantsFocus(false);
  controls[0]->Focus();
  app.PressKey(KeyInfo::Tab);
  EXPECT_EQ(NativeControl::FocusControl(), controls[4]);
  app.PressKey(KeyInfo::Tab);
  EXPECT_EQ(NativeControl::FocusControl(), controls[0]);

  // With control 3 willing again, a step forward from 0 would stop there. Only a step back can
  // wrap to 4.
  controls[3]->SetWantsFocus(true);
  app.PressKey(KeyInfo(KeyInfo::Tab, KeyModifiers::Shift));
  EXPECT_EQ(NativeControl::FocusControl(), controls[4]);
}

TEST_F(FocusTest, ATapIsAdoptedAndAnInactiveOrPurgedControlDropsOutSilently) {
  app.Click(controls[0]);
  EXPECT_EQ(NativeControl::FocusControl(), controls[0]);
  controls[0]->SetActive(false);
  // Lets a queued command go out, so that finding none means none was sent.
  app.Step();
  EXPECT_FALSE(NativeControl::FocusControl());
  EXPECT_TRUE(app.Dispatched(controls[0]->LostFocusCommand()).empty());

  controls[1]->Focus();
  controls[1]->Purge();
  EXPECT_FALSE(NativeControl::FocusControl());
  EXPECT_FALSE(controls[1]->Focus());
}

}  // namespace
}  // namespace Testing
