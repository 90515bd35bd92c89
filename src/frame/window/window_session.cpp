/*
 * Runs signing in, signing out and the way into user management. LogoutRequest leads through a
 * password box, a question or neither to logoutConfirmed, which calls LogOff. From there a device
 * with Plexa goes through PlexaConnect and logoffPlexa back to the Login command, while others get
 * the login dialog directly. The commands held in the window's state tie each dialog to the step
 * that follows it, so a dialog must be given the one that HandleSessionCommand will compare
 * against.
 */
#include "controls/dialogs/message_box.h"
#include "frame/logs/usage.h"
#include "frame/window/window_state.h"
#include "reports/cloud/plexa_connect.h"
#include "reports/cloud/plexa_login.h"
#include "resources/languages/system_language.h"
#include "userdialogs/avatar/avatar_editor.h"
#include "userdialogs/login/login.h"
#include "userdialogs/login/teacher_password_box.h"
#include "userdialogs/options/options_dialog.h"
#include "userdialogs/options/user_settings.h"
#include "users/preferences/system_preferences.h"
#include "users/user_manager.h"

namespace Quendry {
namespace {

constexpr TimeSpan StartupDelay = TimeSpan::FromSeconds(0.25);

/// The student whose own Plexa account this device is signed in to, if any.
Ref<UserIcon> SinglePlexaStudent(const Window& window) {
  const SystemPreferences& system = *window.GetSystemPreferences();
  return system.UsesPlexa() ? system.Plexa_SingleUser() : nullptr;
}

// The order of the tests decides: the single Plexa student wins over whatever the payload names,
// then comes the automatic guest when there are no users, and only then the user in the payload. A
// null user passed to OnLogin means the guest.
void SignIn(Window& window, const Payload& who) {
  if (const Ref<UserIcon> student = SinglePlexaStudent(window)) {
    window.OnLogin(student);
  } else if (!window.GetUserManager()->HasUsers() && window.AutoLoginAsGuestIfNoUsers()) {
    window.OnLogin(nullptr);
  } else if (const Ref<UserIcon> user = who.AsObject<UserIcon>()) {
    window.OnLogin(user);
  } else if (who.As<std::string>() == "") {
    window.OnLogin(nullptr);
  } else {
    Usage::Notify(Usage::UsageEvent::Logoff);
    Make<Login>(window);
  }
}

// A required teacher password replaces the question, even when askFirst is true. Each path hands
// on the same confirmed command, so the log-off waits until that command comes back to
// HandleSessionCommand.
void RequestLogout(Window& window, bool askFirst, const CommandInfo& confirmed) {
  if (window.GetSystemPreferences()->SecureLogoutRequired()) {
    Make<TeacherPasswordBox>(window, confirmed);
  } else if (askFirst) {
    Make<MessageBox>(window, SystemLanguage::Teacher::Warning(),
                     SystemLanguage::Teacher::AreYouSureYouWantToLogout(), confirmed,
                     CommandInfo::New(), MessageBox::Wording::OkCancel);
  } else {
    window.QueueCommand(confirmed);
  }
}

}  // namespace

void WindowStartup::BeginSession(Window& window, const CommandInfo& startup) {
  const SystemPreferences& system = *window.GetSystemPreferences();
  if (!system.UsesPlexa()) {
    window.QueueCommand(startup, StartupDelay);
  } else if (system.Plexa_LoginUsername()->Value().empty()) {
    Make<PlexaConnect>(window, /*studentId=*/"", startup, /*verified=*/false);
  } else {
    // The start-up command is passed for both of the dialog's command arguments, so neither leads
    // anywhere else.
    Make<PlexaLogin>(window, startup, startup);
  }
}

bool WindowCommands::HandleSessionCommand(Window& window, const CommandInfo& command) {
  const Window::State& state = *window._state;
  if (command == Window::Command::Login()) {
    SignIn(window, command.Info());
  } else if (command == Window::Command::LogoutRequest()) {
    RequestLogout(window, command.Info().As<bool>().value_or(false), state.logoutConfirmed);
  } else if (command == state.logoutConfirmed) {
    // Set before LogOff, which may build the login dialog straight away.
    Login::SetForceNextLogin(true);
    window.LogOff();
  } else if (command == state.logoffPlexa) {
    window.QueueCommand(Window::Command::Login());
  } else if (command == state.userManagementPasswordConfirmed) {
    window.UserManagement();
  } else if (command == Window::Command::EditAvatar()) {
    // For a guest no editor opens, but the command still counts as handled.
    if (!window.IsUserGuest()) Make<AvatarEditor>(window);
  } else if (command == Window::Command::UserManagement()) {
    Make<TeacherPasswordBox>(window, state.userManagementPasswordConfirmed);
  } else {
    return false;
  }
  return true;
}

void Window::LogOff() {
  Usage::Notify(Usage::UsageEvent::Logoff);
  if (_systemPreferences->UsesPlexa()) {
    // Replaced before the dialog is made, so that the dialog carries the very command now held in
    // the state.
    _state->logoffPlexa = CommandInfo::New();
    Make<PlexaConnect>(*this, _state->logoffPlexa);
  } else {
    Make<Login>(*this);
  }
}

void Window::UserManagement() {
  Usage::Notify(Usage::UsageEvent::Logoff);
  if (SinglePlexaStudent(*this)) {
    // Closing these settings calls ViewClosing, which signs the student in again; the options
    // dialog below gets no such listener.
    Make<UserSettings>(*this)->AddCloseListener(this);
  } else {
    Make<OptionsDialog>(*this);
  }
}

/// The window listens only to the single student's settings dialog.
void Window::ViewClosing(View&) {
  // The student is looked up again on closing, so if there is none by then, nobody is signed in
  // here.
  if (const Ref<UserIcon> student = _systemPreferences->Plexa_SingleUser()) OnLogin(student);
}

}  // namespace Quendry
