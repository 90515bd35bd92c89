/*
 * Shows the teacher password box in a running dialog app and checks when it lets the user through
 * unasked and which typed passwords it accepts. Each probe opens a new box with its own success
 * command, whose dispatch counts as a pass. Device preferences, session and master password change
 * between probes, so the expectations inside a test depend on their order.
 */
#include <gtest/gtest.h>

#include "base/settings.h"
#include "dialog_app.h"
#include "plexa/auth.h"
#include "support/test_cloud.h"
#include "userdialogs/login/teacher_password_box.h"

namespace Testing {
namespace {

class TeacherPasswordTest : public ::testing::Test {
 protected:
  TeacherPasswordTest() { app.Start(); }
  // The setting is static rather than part of the fixture, so it is reset here and cannot open the
  // gate in a later test.
  ~TeacherPasswordTest() override { Settings::Set("masterTeacherPassword", ""); }

  bool PassesUnasked() {
    const CommandInfo success = CommandInfo::New();
    const auto box = app.Show<TeacherPasswordBox>(success);
    app.Step();
    box->Purge();
    return !app.Dispatched(success).empty();
  }

  bool Accepts(const std::string& password) {
    const CommandInfo success = CommandInfo::New();
    app.Show<TeacherPasswordBox>(success);
    app.Enter(password);
    app.WaitFor([&] { return app.Shows("Invalid Password!") || !app.Dispatched(success).empty(); });
    // The message has to go, or the next probe would find it still on screen and stop waiting
    // before its own answer came.
    if (app.Shows("Invalid Password!")) app.Click("OK");
    return !app.Dispatched(success).empty();
  }

  void UsePlexa() {
    app.Device().SetPlexa_Id("7");
    app.Device().Plexa_LoginUsername()->SetValue(TestCloud::TeacherName);
  }

  TestCloud cloud;
  DialogApp app;
};

TEST_F(TeacherPasswordTest, OnTheDeviceOnlyTheMasterPasswordIgnoresCase) {
  EXPECT_TRUE(PassesUnasked());
  app.Device().SetTeacherPassword("Chalk");
  EXPECT_FALSE(PassesUnasked());
  EXPECT_TRUE(Accepts("Chalk"));
  EXPECT_FALSE(Accepts("chalk"));

  EXPECT_FALSE(Accepts("Slate"));
  // The same word was refused just above; with slate as the master password, Slate now passes.
  Settings::Set("masterTeacherPassword", "slate");
  EXPECT_TRUE(Accepts("Slate"));
}

TEST_F(TeacherPasswordTest, ATeachersSessionOpensTheGateOnlyWithoutATeacherPassword) {
  UsePlexa();
  const Ref<Auth> session = cloud.SignIn();
  session->email = TestCloud::TeacherName;
  app.Device().SetAuth(session);
  EXPECT_TRUE(PassesUnasked());

  app.Device().SetTeacherPassword("Chalk");
  EXPECT_FALSE(PassesUnasked());
  EXPECT_TRUE(Accepts("Chalk"));
  EXPECT_TRUE(Accepts(TestCloud::TeacherPassword));
  EXPECT_FALSE(Accepts("guess"));
  EXPECT_EQ(app.Device().GetAuth(), session);

  app.Device().SetTeacherPassword("");
  // With a student id the session no longer counts as a teacher's, so the box asks although the
  // teacher password has been cleared.
  session->student_id = "12";
  EXPECT_FALSE(PassesUnasked());
}

TEST_F(TeacherPasswordTest, WithoutASessionOnlyKnownPasswordsPass) {
  UsePlexa();
  EXPECT_FALSE(PassesUnasked());
  EXPECT_FALSE(Accepts("remembered"));
  app.Device().Plexa_LoginPassword()->SetValue("remembered");
  EXPECT_TRUE(Accepts("remembered"));
}

TEST_F(TeacherPasswordTest, GuardsASecureLogOutAndTheOptions) {
  app.Device().SetTeacherPassword("Chalk");
  app.Device().SetSecureLogout(true);
  app.Reopen(Window::Command::LogoutRequest());
  // The request stops at the box, and the login dialog opens only once the password is entered.
  EXPECT_FALSE(app.Find<Login>());
  app.Enter("Chalk");
  EXPECT_TRUE(app.Find<Login>());

  app.Reopen(Window::Command::UserManagement());
  EXPECT_FALSE(app.Shows("Options"));
  app.Enter("Chalk");
  EXPECT_TRUE(app.Shows("Options"));
}

}  // namespace
}  // namespace Testing
