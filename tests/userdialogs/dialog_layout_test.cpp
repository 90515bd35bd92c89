/*
 * Walks through the user dialogs at two screen widths and judges the layout of each state it
 * reaches. Each test is a long path of clicks with a call to Check wherever a dialog or a new
 * state of it is on show. Check looks at the last dialog in the list, so a step must have opened
 * or changed the intended dialog before it is called. The screenshots it saves are for looking at;
 * the assertions cover the bounds and the crowded texts.
 */
#include <gmock/gmock.h>

#include "base/settings.h"
#include "dialog_app.h"
#include "support/on_screen.h"
#include "support/test_cloud.h"
#include "userdialogs/login/teacher_password_box.h"
#include "userdialogs/options/options_dialog.h"
#include "userdialogs/pictures/image_chooser.h"
#include "userdialogs/pictures/image_web_search.h"
#include "userdialogs/pictures/user_icon_chooser.h"
#include "userdialogs/save_error.h"
#include "users/avatar/avatar.h"

namespace Testing {
namespace {

struct GroupWindow : RecordingWindow {
  int MaxClassSize() const override { return 4; }
};

/// Every user dialog on a wide and on a 4:3 screen: nothing may be cut off or lie across a text.
class DialogLayoutTest : public ::testing::TestWithParam<int> {
 protected:
  // DialogApp begins without a window, so Start has to come before Resize.
  DialogLayoutTest() {
    app.Start<GroupWindow>();
    app.Resize(GetParam(), 768);
  }

  /// Judges the top-most dialog, and keeps a picture of the screen to look at.
  void Check(const std::string& name) {
    app.Settle();
    const std::vector<Ref<ModalDialog>> dialogs = app.FindAll<ModalDialog>();
    // An assertion that ends the function is needed here, since back() on an empty vector is
    // undefined. It leaves only Check; the calling test goes on.
    ASSERT_FALSE(dialogs.empty()) << name;
    const Ref<ModalDialog>& dialog = dialogs.back();
    EXPECT_TRUE(app.GetWindow().VisibleBounds().Contains(dialog->ActualBounds())) << name;
    EXPECT_THAT(OnScreen::CrowdedTexts(dialog->SceneObject()), ::testing::IsEmpty()) << name;
    // The width is part of the name, as in "login-empty-1024", so that the two runs do not
    // overwrite each other's pictures.
    app.SaveScreenshot(fmt::format("{}-{}", name, GetParam()));
  }

  DialogApp app;
};

// With the fixed height of 768, 1368 gives the wide screen and 1024 the 4:3 one.
INSTANTIATE_TEST_SUITE_P(Widths, DialogLayoutTest, ::testing::Values(1368, 1024));

TEST_P(DialogLayoutTest, SigningIn) {
  Check("login-empty");
  app.AddUser("Annabelle-Marie", "Owl");
  app.AddUser("Bob");
  app.Reopen();
  app.Choose("Name:", "Annabelle-Marie");
  Check("login-password");
  // The password is "Owl"; the small letter is meant to be refused, which brings up the state
  // checked next.
  app.Fill(app.Labelled<TextBox>("Password:"), "owl");
  app.Click("OK");
  Check("login-refused");
  app.PutKeyboardAway();

  app.Click("Group");
  Check("login-group");
  app.Click("Add");
  app.Click("Save");
  Check("save-class");
  // Stores the group, so that Load has a row to show.
  app.Enter("Owls");
  app.Click("Load");
  Check("load-class");
  app.Click("Cancel");

  app.Reopen();
  app.Click("Guest");
  Check("guest-avatar");
}

TEST_P(DialogLayoutTest, ManagingUsers) {
  // The password must be set before the command is sent, or no password box would stand in front
  // of the options.
  app.Device().SetTeacherPassword("Chalk");
  app.Reopen(Window::Command::UserManagement());
  const auto gate = app.WaitFor<TeacherPasswordBox>();
  app.PutKeyboardAway();
  Check("teacher-password");
  app.Click(gate->Input());
  app.Enter("Chalk");
  app.WaitFor<OptionsDialog>();
  Check("options");
  app.Click("Add");
  app.PutKeyboardAway();
  Check("add-user");
  app.Enter("Annabelle-Marie");
  app.Click(app.Find<Avatar>());
  Check("add-user-avatar");
  app.Click("Edit");
  int number = 0;
  for (const char* page : {"Head", "Hair", "Eyes", "Nose/Mouth", "Eyebrows", "Body"}) {
    app.Click(page);
    Check(fmt::format("avatar-editor-page{}", ++number));
  }
  app.Click("Cancel");
  app.Click("Finish");

  app.Click("Settings");
  Check("user-settings");
  app.Choose("Scanning", "Single Switch");
  Check("user-settings-scanning");
  app.Click("Cancel");
  app.Click("Delete");
  Check("delete-user");
  app.Click("No");

  // The log entry is announced before the call that causes it.
  app.ExpectLog("User Settings Save Error");
  ShowSaveError(app.GetWindow(), "User Settings", "The disk is full.");
  Check("save-error");
}

TEST_P(DialogLayoutTest, ChoosingPictures) {
  app.SignIn("Ann");
  app.Show<UserIconChooser>(CommandInfo::New());
  Check("user-icon-chooser");
  // Reopen closes the dialogs and then sends this fresh command, which opens nothing in their
  // place.
  app.Reopen(CommandInfo::New());

  app.Show<ImageChooser>(nullptr, true);
  Check("image-chooser");
  app.Reopen(CommandInfo::New());

  TestCloud server;
  // An empty answer keeps the search on the local server and yields a dialog without hits.
  server.Reply("/bing/v5.0/images/search", "{}");
  Settings::Set("imageSearchAddress", server.Address());
  app.Show<ImageWebSearch>(nullptr, "owls", true);
  app.PutKeyboardAway();
  Check("image-web-search");
  // The settings outlive this test's objects, so the server's address must not stay behind.
  Settings::Reset();
}

}  // namespace
}  // namespace Testing
