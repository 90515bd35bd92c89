/*
 * Runs a window inside a test app and checks the order of its startup and shutdown calls, who a
 * command signs in, the bounds that follow from a screen's size, and how saving, logging, timers
 * and questions turn out. A test sends commands or advances frames through the app, then reads the
 * window's state or the calls that NotingWindow noted. Tests that need their own window class
 * create the app with notStarted and start it themselves; the others have a running window at
 * once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "base/log.h"
#include "controls/button.h"
#include "frame/logs/error.h"
#include "frame/views/achievement_notice.h"
#include "resources/languages/system_language.h"
#include "support/test_app.h"
#include "users/preferences/achievement.h"
#include "users/preferences/preferences.h"
#include "users/preferences/system_preferences.h"
#include "users/user_manager.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class NotingWindow : public TestWindow {
 public:
  void InitLanguage() override { calls.push_back("language"); }
  void OnStartup() override { calls.push_back("startup"); }
  void OnWake() override { calls.push_back("wake"); }
  void OnSleep() override { calls.push_back("sleep"); }
  void OnAbout() override { calls.push_back("about"); }
  void LogOff() override { calls.push_back("log off"); }
  Routine LoadAssetsRoutine() override {
    co_await NextFrame();
    calls.push_back("assets");
  }
  // Unlike the other overrides, this one runs its base first, so the user really changes and tests
  // can read the new state.
  void OnLogin(const Ref<UserIcon>& user) override {
    TestWindow::OnLogin(user);
    calls.push_back("login " + UserIcon::NameOf(user));
  }

  std::vector<std::string> calls;
};

class FailingWindow : public NotingWindow {
 public:
  // The throw follows a wait of one frame, so the failure arises when the routine is resumed, not
  // when it is called.
  Routine LoadAssetsRoutine() override {
    co_await NextFrame();
    throw std::runtime_error("no assets");
  }
};

class UserListener : public View, public IUserListener {
 public:
  void UserChanging(const Ref<UserIcon>& user) override { told.push_back(UserIcon::NameOf(user)); }
  std::vector<std::string> told;
};

TEST(Window, StartsInOrderAndLoadsOnlyOnce) {
  TestApp app(notStarted);
  NotingWindow& window = app.Start<NotingWindow>();
  // This asks for a second load with a login behind it. The list below holds "assets" and "login "
  // once each, so neither may run again.
  app.Send(Window::Command::LoadAssets().SubCommand(Window::Command::Login()));
  app.Step(5);
  app.Send(Window::Command::About());
  app.Send(Window::Command::LogoutRequest());
  app.Suspend();
  EXPECT_THAT(window.calls, ElementsAre("wake", "language", "startup", "assets", "login ", "about",
                                        "log off", "sleep"));
  app.Shutdown();
  EXPECT_FALSE(Window::MainWindow());
}

TEST(Window, SignsInEvenWhenLoadingFails) {
  TestApp app(notStarted);
  // The expectation must stand before Start, because loading fails while the window starts.
  app.ExpectLog("no assets");
  EXPECT_EQ(app.Start<FailingWindow>().calls.back(), "login ");
}

TEST(Window, LoginTakesItsUserFromThePayloadUnlessPlexaNamesOne) {
  TestApp app(notStarted);
  NotingWindow& window = app.Start<NotingWindow>();
  const Ref<UserIcon> ann = window.GetUserManager()->AddUser("Ann", "");
  const Ref<UserIcon> bob = window.GetUserManager()->AddUser("Bob", "");
  const auto listener = app.Show<UserListener>();

  app.Send(Window::Command::Login().SubCommand(ann));
  // Signing in the same user again is no change: the listener's list holds "Ann" once for these
  // two commands.
  app.Send(Window::Command::Login().SubCommand(ann));
  EXPECT_EQ(window.ProgramPreferences()->User(), "Ann");
  // An empty name as payload signs in the guest, whom the listener notes as "".
  app.Send(Window::Command::Login().SubCommand(""));
  EXPECT_TRUE(window.IsUserGuest());

  SystemPreferences& system = *window.GetSystemPreferences();
  system.SetPlexa_Username("school");
  system.SetPlexa_Password("secret");
  system.SetPlexa_SingleUser(bob);
  // The payload names Ann, but the single user set above wins, so Bob is signed in.
  app.Send(Window::Command::Login().SubCommand(ann));
  EXPECT_THAT(listener->told, ElementsAre("Ann", "", "Bob"));
  EXPECT_EQ(system.LastUser(), "Bob");
}

TEST(Window, SavedPreferencesSurviveARestart) {
  TestApp app;
  app.SignIn("Ann");
  app.GetWindow().ProgramPreferences()->SetMusicVolume(30);
  app.GetWindow().SavePreferences();
  // The end of the save is reported by a command. Waiting for it keeps the restart from overtaking
  // the save.
  EXPECT_FALSE(app.WaitForCommand(Window::Command::SoftwareSaveComplete()).Info().HasValue());

  app.Restart();
  // This is read before anyone signs in again, so the name can only come from what was stored.
  EXPECT_EQ(app.GetWindow().GetSystemPreferences()->LastUser(), "Ann");
  app.SignIn("Ann");
  EXPECT_EQ(app.GetWindow().ProgramPreferences()->MusicVolume(), 30);
}

TEST(Window, PassesOnCommandsWhosePayloadDoesNotFit) {
  TestApp app;
  for (const CommandInfo& command : {Window::Command::PlaySound(), Achievement::Command()}) {
    app.Send(command.SubCommand("text"));
    EXPECT_EQ(app.Dispatched(command).size(), 1u);
  }
}

TEST(Window, BoundsFollowTheScreensShape) {
  struct Case {
    int width, height;
    Rect transition, visible;
  };
  // The height is always 768 units and the width follows the screen's shape, centred on a 1368
  // wide layout. For 800 x 600 the width is 800 * 768 / 600 = 1024 and the left edge (1368 - 1024)
  // / 2 = 172. At 600 x 600 the transition narrows to 768, while the visible bounds stay 1024
  // wide.
  const Case cases[] = {
      {2736, 1536, {0, 0, 1368, 768}, {0, 0, 1368, 768}},
      {800, 600, {172, 0, 1024, 768}, {172, 0, 1024, 768}},
      {600, 600, {300, 0, 768, 768}, {172, 0, 1024, 768}},
      {1000, 500, {-84, 0, 1536, 768}, {-84, 0, 1536, 768}},
  };
  TestApp app;
  for (const Case& screen : cases) {
    app.Resize(screen.width, screen.height);
    EXPECT_EQ(app.GetWindow().TransitionBounds(), screen.transition);
    EXPECT_EQ(app.GetWindow().VisibleBounds(), screen.visible);
    EXPECT_EQ(app.GetWindow().GetLocation({0, 0}), screen.transition.TopLeft());
  }
  EXPECT_EQ(Window::GetResolution(false), (Engine::Resolution{1280, 720}));
}

TEST(Window, KeepsTheScreenAwakeUntilFiveMinutesAfterTheLatestDeadline) {
  TestApp app;
  Window::DelaySleepTimer(TimeSpan::FromSeconds(10));
  // The shorter request must not bring the end forward: the screen stays awake for 10 + 300 = 310
  // seconds, not 302.
  Window::DelaySleepTimer(TimeSpan::FromSeconds(2));
  app.StepBy(TimeSpan::FromSeconds(310));
  EXPECT_TRUE(app.KeepsScreenAwake());
  app.Step();
  EXPECT_FALSE(app.KeepsScreenAwake());
}

TEST(Window, RunsActionsFromOtherThreadsInOrderPastAFailure) {
  TestApp app;
  std::vector<int> ran;
  // The thread has ended before the app steps, and the actions run in those steps, so the vector
  // needs no lock.
  std::thread([&] {
    Window::EnqueueOnMainThread([&] { ran.push_back(1); });
    Window::EnqueueOnMainThread([] { throw std::runtime_error("slipped"); });
    Window::EnqueueOnMainThread([&] { ran.push_back(2); });
  }).join();
  app.ExpectLog("slipped");
  app.Step(2);
  EXPECT_THAT(ran, ElementsAre(1, 2));
}

TEST(Window, WritesTheEnginesTroublesToTheErrorLog) {
  TestApp app;
  app.AllowLog("disk");
  LogInfo("disk spins");
  LogWarning("disk rattles");
  LogError("disk broke");
  EXPECT_THAT(Error::EmailText(),
              testing::EndsWith("\nwarning: disk rattles\nerror: disk broke\n"));
  EXPECT_THAT(Error::EmailText(), testing::Not(HasSubstr("spins")));
}

TEST(Window, DecliningToSendTheErrorLogDeletesItAndItsButton) {
  TestApp app;
  app.AllowLog("broke");
  Error::WriteLine("broke");
  const Ref<View> screen = app.Show();
  const auto button = Make<Button>(*screen, Size(60, 60));
  // The question is raised by a click on this button, not by app.Send, because declining must also
  // hide the button.
  button->SetCommand(Window::Command::ErrorLog());
  app.Click(button);
  app.SaveScreenshot("error-log-question");
  app.Click("No");
  EXPECT_FALSE(Error::HasLog());
  EXPECT_FALSE(button->Visible());
}

TEST(Window, LogsOutOnlyWithTheConsentThatIsAskedFor) {
  TestApp app(notStarted);
  NotingWindow& window = app.Start<NotingWindow>();
  // Startup has already noted its calls; clearing them leaves just what the logout requests cause.
  window.calls.clear();
  app.Send(Window::Command::LogoutRequest().SubCommand(true));
  app.Click("Cancel");
  EXPECT_TRUE(window.calls.empty());

  app.UseSwitches(ScanType::DoubleSwitch);
  app.Send(Window::Command::LogoutRequest().SubCommand(true));
  app.SelectWithSwitches(SystemLanguage::Teacher::Ok()->Text());
  EXPECT_THAT(window.calls, ElementsAre("log off"));

  window.GetSystemPreferences()->SetTeacherPassword("secret");
  // Without a payload the request would log off unasked, as in the first test. With a teacher
  // password set it does not, so the count stays at 1.
  app.Send(Window::Command::LogoutRequest());
  app.Settle();
  EXPECT_EQ(window.calls.size(), 1u);
}

TEST(Window, AnAchievementFloatsAwayAndLeavesTheScreenOnTop) {
  TestApp app;
  const Ref<View> screen = app.Show();
  Make<Achievement>(*app.GetWindow().ProgramPreferences(), "read", Make<TextResource>("Bookworm"))
      ->SetValue(true);
  const auto notice = app.WaitFor<AchievementtNotice>();
  // 684 is the middle of the 1368 wide layout; the notice may drift up to 13 units to either side.
  EXPECT_NEAR(notice->Bounds().Center().X, 684, 13);
  app.AdvanceSeconds(1);
  EXPECT_TRUE(app.Shows("Bookworm"));
  app.SaveScreenshot("achievement-notice");
  app.AdvanceSeconds(4.6);
  EXPECT_EQ(app.GetWindow().TopView(), screen);
}

}  // namespace
}  // namespace Testing
