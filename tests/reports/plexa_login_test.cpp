/*
 * Drives the PlexaLogin dialog by text, keys and clicks, and checks which users and system
 * preferences are left afterwards. The fixture gives the cloud one student, Ann, and Open shows
 * the dialog with one command for success and one for cancelling. A successful sign-in also
 * synchronises, so a user list of just Ann shows that it ran to its end. SignInAndRemember is the
 * common start for the tests that need a stored password.
 */
#include "reports/cloud/plexa_login.h"

#include <gmock/gmock.h>

#include "engine/system/reachability.h"
#include "plexa/auth.h"
#include "support/test_app.h"
#include "support/test_cloud.h"
#include "userdialogs/login/login.h"
#include "userdialogs/options/options_dialog.h"
#include "users/preferences/system_preferences.h"
#include "users/user_manager.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

class PlexaLoginTest : public ::testing::Test {
 protected:
  PlexaLoginTest() { cloud.AddStudent(cloud.TeacherId(), "Ann"); }
  ~PlexaLoginTest() override { Engine::SetInternetReachable(std::nullopt); }

  SystemPreferences& System() const { return *app.GetWindow().GetSystemPreferences(); }
  std::vector<std::string> Users() const { return app.GetWindow().GetUserManager()->ListUsers(); }

  Ref<PlexaLogin> Open() {
    // Both commands are reused whenever the dialog opens. Without this, a test that opens it twice
    // would count commands from the first time.
    app.ForgetCommands();
    return app.Show<PlexaLogin>(success, cancel);
  }

  void Fill(const std::string& name, const std::string& password) {
    app.Find<PlexaLogin>()->Input()->SetText(name);
    app.Find<PlexaLogin>()->PasswordBox()->SetText(password);
    // The callers read the warning and the state of the OK button straight away, so the dialog
    // first gets two steps to take in the text.
    app.Step(2);
  }

  void SignInAndRemember() {
    Open();
    // A click toggles the box, here from off to on. The test that unticks it opens the dialog
    // again and clicks once more.
    app.Click("Remember me");
    Fill(TestCloud::TeacherName, TestCloud::TeacherPassword);
    app.Click(app.Find<PlexaLogin>()->OkButton());
    app.WaitForCommand(success, 600);
  }

  TestCloud cloud;
  TestApp app;
  const CommandInfo success = CommandInfo::New();
  const CommandInfo cancel = CommandInfo::New();
};

TEST_F(PlexaLoginTest, SaysWhatIsWrongWithTheInput) {
  const auto login = Open();
  app.AdvanceSeconds(1);
  app.SaveScreenshot("plexa-login");
  const std::array<const char*, 3> cases[] = {
      {"", "", "Warning: Syncing to your Plexa account may delete local data."},
      {"", "x", "Enter a username or email address."},
      {"ann", "", "Enter your password."},
      {"ann_b", "x", "Enter a valid username or email address."}};
  for (const auto& [name, password, warning] : cases) {
    Fill(name, password);
    EXPECT_TRUE(app.Shows(warning)) << warning;
    EXPECT_FALSE(login->IsOkActive());
  }
  // The same ann_b that was refused as a username is accepted as part of an email address.
  Fill("ann_b@school.org", "x");
  EXPECT_TRUE(login->IsOkActive());
}

TEST_F(PlexaLoginTest, ARefusalStoresNothingAndAllowsAnotherTry) {
  const auto login = Open();
  app.ExpectLog("Error occurred during login: ");
  // The first line end moves from the name to the password, and the second submits.
  app.Type("ms-rivera\nwrong\n");
  app.WaitForText("Login Failed. Try again.");
  // The message has to stay, and not give way to the usual warning after a moment.
  app.AdvanceSeconds(2);
  EXPECT_TRUE(app.Shows("Login Failed. Try again."));
  EXPECT_EQ(System().Plexa_Id(), "");

  Fill(TestCloud::TeacherName, TestCloud::TeacherPassword);
  app.Click(login->OkButton());
  app.WaitForCommand(success, 600);
  EXPECT_THAT(Users(), ElementsAre("Ann"));
  EXPECT_EQ(System().Plexa_Id(), cloud.TeacherId());
  // Remember me was not ticked, so even a successful sign-in must not keep the password.
  EXPECT_EQ(System().Plexa_LoginPassword()->Value(), "");
  EXPECT_TRUE(app.Dispatched(cancel).empty());
}

TEST_F(PlexaLoginTest, LeadsFromTheOptionsToTheAccountsStudents) {
  app.SignIn("Local");
  app.Show<OptionsDialog>();
  const auto buttons = app.FindAll<GelButton>();
  // The button is recognised by its looks, an icon on a pill-sized button. The assertion below
  // stops the test before a failed search is dereferenced.
  const auto withLogo = std::ranges::find_if(buttons, [](const Ref<GelButton>& button) {
    return button->IconSprite() && button->GetSize() == GelButton::PillSize;
  });
  ASSERT_NE(withLogo, buttons.end());
  app.Click(*withLogo);
  app.WaitFor<PlexaLogin>();
  app.Type(std::string(TestCloud::TeacherName) + "\n" + TestCloud::TeacherPassword + "\n");
  app.WaitFor<Login>(600);
  EXPECT_FALSE(app.Find<OptionsDialog>());
  EXPECT_THAT(Users(), ElementsAre("Ann"));
}

TEST_F(PlexaLoginTest, ClosingStopsASignIn) {
  app.SignIn("Local");
  const auto login = Open();
  Fill(TestCloud::TeacherName, TestCloud::TeacherPassword);
  // Keeps the answer back, so that the dialog is closed while its request is under way. The wait
  // for a first request makes sure of that.
  cloud.Hold();
  app.Click(login->OkButton());
  app.WaitFor([&] { return !cloud.Requests().empty(); });
  login->OnCloseButton();
  cloud.Release();
  // Gives the late answer time to arrive. It must not store a session, replace the user Local or
  // dispatch cancel a second time.
  app.AdvanceSeconds(5);

  EXPECT_FALSE(System().GetAuth());
  EXPECT_THAT(Users(), ElementsAre("Local"));
  EXPECT_EQ(app.Dispatched(cancel).size(), 1u);
}

TEST_F(PlexaLoginTest, AtStartUpWithoutANetworkOnlyTheRememberedPasswordPasses) {
  SignInAndRemember();
  Engine::SetInternetReachable(false);
  app.Restart();
  const auto login = app.WaitFor<PlexaLogin>();
  // At start-up the dialog cannot be closed, so nobody gets to the students by dismissing it.
  EXPECT_FALSE(login->CloseButton());
  EXPECT_EQ(login->PasswordBox()->GetText(), TestCloud::TeacherPassword);

  // Offline there is no server to ask, so the entry can only be held against the remembered
  // password. A wrong one leaves the dialog open with a message.
  Fill(TestCloud::TeacherName, "guess");
  app.Click(login->OkButton());
  EXPECT_TRUE(app.Shows("Please connect to the internet and try again."));
  Fill(TestCloud::TeacherName, TestCloud::TeacherPassword);
  app.Click(login->OkButton());
  EXPECT_FALSE(app.Find<PlexaLogin>());
  app.WaitForText("Ann");
}

TEST_F(PlexaLoginTest, DisconnectsOnlyOnceConfirmed) {
  SignInAndRemember();
  Open();
  app.Click("Disconnect");
  app.SaveScreenshot("plexa-disconnect");
  app.Click("No");
  EXPECT_THAT(Users(), ElementsAre("Ann"));

  app.Click("Disconnect");
  app.Click("Yes");
  EXPECT_TRUE(Users().empty());
  EXPECT_FALSE(System().GetAuth() || System().UsesPlexa());
  // SavedValue is checked, because clearing the value in memory alone would bring the password
  // back at the next start.
  EXPECT_EQ(System().Plexa_LoginPassword()->SavedValue(), "");
  EXPECT_EQ(app.Dispatched(cancel).size(), 1u);
}

TEST_F(PlexaLoginTest, UntickingForgetsThePasswordAtOnce) {
  SignInAndRemember();
  Open();
  // OK is not pressed afterwards: the click by itself must remove the saved password, while the
  // students stay.
  app.Click("Remember me");
  EXPECT_EQ(System().Plexa_LoginPassword()->SavedValue(), "");
  EXPECT_THAT(Users(), ElementsAre("Ann"));
}

}  // namespace
}  // namespace Testing
