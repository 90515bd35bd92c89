/*
 * Checks how a guest gets a figure and a voice, first through the whole dialog, then while it
 * loads, then with the pane alone. A pick travels from the pane's done command to the dialog,
 * whose OK makes the guest current and sets the guest's voice. The pane by itself only reports the
 * pick and leaves the preferences untouched.
 */
#include "userdialogs/avatar/guest_avatar.h"

#include <gmock/gmock.h>

#include "controls/button.h"
#include "support/test_app.h"
#include "userdialogs/avatar/avatar_pane.h"
#include "users/avatar/avatar.h"
#include "users/preferences/preferences.h"

namespace Testing {
namespace {

// Reads the preferences of whoever is current at the time of the call, so the same call serves for
// Ann and for the guest.
AvatarVoice CurrentVoice(TestApp& app) {
  return app.GetWindow().ProgramPreferences()->GetAvatarVoice();
}

TEST(GuestAvatarTest, APickGivesTheGuestAFigureAndAVoiceAndLeavesTheStudentAlone) {
  TestApp app;
  app.SignIn("Ann");
  // Ann's voice differs from the one picked later, so a pick written to her preferences by mistake
  // would show.
  app.GetWindow().ProgramPreferences()->SetAvatarVoice(AvatarVoice::Boy);
  const CommandInfo finish = CommandInfo::New();
  const auto dialog = app.Show<GuestAvatar>(finish);
  EXPECT_EQ(app.FindAll<Avatar>().size(), 8u);
  app.Click("This user most resembles…");
  EXPECT_FALSE(app.Find<Button>("OK")->Active());

  app.Resize(1024, 768);
  app.Click("1");
  // A second pick replaces the first; the checks below follow figure 2.
  app.Click("2");
  app.SaveScreenshot("guest-avatar");
  const Ref<Avatar> picked = app.Find<Avatar>("2");
  // The voice expected below rests on figure 2 being a girl, so the test stops here if that ever
  // changes.
  ASSERT_EQ(picked->Gender(), AvatarGender::Girl);
  app.Click("OK");
  EXPECT_TRUE(dialog->Destroyed());
  EXPECT_EQ(app.Dispatched(finish).size(), 1u);
  EXPECT_TRUE(app.GetWindow().IsUserGuest());
  EXPECT_EQ(CurrentVoice(app), AvatarVoice::Girl);
  EXPECT_EQ(app.GetWindow().CreateGuestAvatar(app.Show())->HairId()->Value(),
            picked->HairId()->Value());

  app.SignIn("Ann");
  EXPECT_EQ(CurrentVoice(app), AvatarVoice::Boy);
}

TEST(GuestAvatarTest, TheFiguresArriveOverSeveralFramesAndShowAllAtOnce) {
  TestApp app;
  const auto dialog = Make<GuestAvatar>(app.GetWindow(), CommandInfo::New());
  int frames = 0;
  // The limit of 60 frames ends the loop if loading never finishes.
  for (; !dialog->IsLoaded() && frames < 60; ++frames) {
    EXPECT_FALSE(app.Shows("1"));
    app.Step();
  }
  // Fewer than four steps would mean that too many figures were built in one frame.
  EXPECT_GE(frames, 4);
  EXPECT_TRUE(app.Shows("1"));
  EXPECT_TRUE(app.Shows("8"));
  EXPECT_EQ(app.FindAll<Avatar>().size(), 8u);
  app.SaveScreenshot("guest-avatar-at-once");
}

TEST(GuestAvatarTest, ThePaneAloneReportsAPickAndWritesNothing) {
  TestApp app;
  app.SignIn("Ann");
  const auto pane = Make<AvatarPane>(*app.Show(), Rect(200, 100, 800, 260), "Bob");
  app.Click("2");
  EXPECT_TRUE(app.Shows("Bob most resembles…"));
  EXPECT_EQ(app.WaitForCommand(pane->CommandDone()).Info().AsObject<Avatar>(), pane->Result());
  EXPECT_EQ(CurrentVoice(app), AvatarVoice::NotDetermined);
}

}  // namespace
}  // namespace Testing
