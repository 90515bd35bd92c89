/*
 * Creates the user services and keeps track of who is signed in, alone or as a class. OnLogin
 * drops a class that no longer fits, logs the sign-in and calls SetUser, which switches the
 * preferences, tells the listeners and reloads the scan settings. SetClass makes the first member
 * the current user, so a later OnLogin for that member keeps the class. CreateUserServices has to
 * run before a sign-in, because OnLogin uses the preferences without a check.
 */
#include "base/strings.h"
#include "data/store/xml_data_repository.h"
#include "frame/logs/usage.h"
#include "frame/scanning/scan_manager.h"
#include "frame/scanning/scan_settings.h"
#include "frame/window/window_state.h"
#include "users/preferences/preferences.h"
#include "users/preferences/system_preferences.h"
#include "users/user_manager.h"

namespace Quendry {
namespace {

bool IsSameUser(const Ref<UserIcon>& a, const Ref<UserIcon>& b) {
  return a ? a->Equals(b) : !b;
}

/// The names under which a sign-in goes into the usage log.
std::string UsageNames(const Ref<UserIcon>& user, const std::vector<Ref<UserIcon>>& signedIn) {
  if (signedIn.size() <= 1) return UserIcon::NameOf(user);
  std::vector<std::string> names;
  for (const Ref<UserIcon>& member : signedIn) names.push_back(UserIcon::NameOf(member));
  return Join(names, ",");
}

}  // namespace

void WindowStartup::CreateUserServices(Window& window) {
  window._systemPreferences = Make<SystemPreferences>(window);
  window._systemPreferences->Save(true);
  window._userManager = Make<UserManager>(window);
  window._programPreferences = window.InitPreferences();
  window._programPreferences->Save(true);
}

void Window::SetUser(const Ref<UserIcon>& user) {
  if (!IsSameUser(_user, user)) {
    _user = user;
    _programPreferences->SetUser(UserIcon::NameOf(_user));
    // Walks a copy, so that a listener may add or remove listeners while it is being told without
    // upsetting the loop. Those that no longer exist are skipped.
    for (const Weak<IUserListener>& listed : std::vector(_state->userListeners)) {
      if (const Ref<IUserListener> listener = listed.Live()) listener->UserChanging(_user);
    }
  }
  // Runs even when the user is the same, so changed scan preferences are picked up too.
  _scanManager->ReloadSettings(CurrentScanSettings());
}

std::vector<Ref<UserIcon>> Window::GetClass() const {
  // A single user counts as a class of one; with neither a class nor a user the list is empty.
  if (_state->signedInClass.empty() && _user) return {_user};
  return _state->signedInClass;
}

void Window::SetClass(std::vector<Ref<UserIcon>> users) {
  _state->signedInClass = users;
  if (!users.empty()) SetUser(users.front());
}

void Window::AddUserListener(const Ref<IUserListener>& listener) {
  if (!listener) return;
  // Removing first keeps a listener from being listed twice and also sweeps out expired entries.
  RemoveUserListener(listener);
  _state->userListeners.emplace_back(listener);
}

void Window::RemoveUserListener(const Ref<IUserListener>& listener) {
  std::erase_if(_state->userListeners, [&](const Weak<IUserListener>& listed) {
    return listed.Expired() || listed == listener;
  });
}

void Window::OnLogin(const Ref<UserIcon>& user) {
  // A class from an earlier sign-in must not be credited with somebody else's time.
  std::vector<Ref<UserIcon>>& signedIn = _state->signedInClass;
  // Only the first member is compared: with a class of A and B, signing in A keeps the class and
  // signing in B clears it. This has to come before UsageNames, which would otherwise log the old
  // class.
  if (!signedIn.empty() && !IsSameUser(signedIn.front(), user)) signedIn.clear();

  if (_systemPreferences->TrackUsage()) {
    Usage::Notify(Usage::UsageEvent::Login, UsageNames(user, signedIn));
  }
  SetUser(user);
  _systemPreferences->SetLastUser(UserIcon::NameOf(_user));
  _systemPreferences->Save(true);
}

void Window::SavePreferences() {
  XmlDataRepository::SavePreferences(_programPreferences, Command::SoftwareSaveComplete());
  _systemPreferences->Save(true);
}

ScanSettings Window::CurrentScanSettings() const {
  // Until the program preferences have been made, default settings are given.
  if (!_programPreferences) return {};
  const Preferences& preferences = *_programPreferences;
  return {.Type = preferences.GetScanType(),
          .Device = preferences.ScanningDevice(),
          .AuditoryCue = preferences.AuditoryCue(),
          .AutoScanDelay = static_cast<double>(preferences.AutoScanDelay()),
          .Debounce = static_cast<double>(preferences.Debounce()),
          .HighlightColor = preferences.GetHighlightInformation()};
}

}  // namespace Quendry
