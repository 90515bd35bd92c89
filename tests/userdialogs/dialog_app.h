#pragma once

#include "controls/button.h"
#include "controls/options/drop_list.h"
#include "controls/text/text_box.h"
#include "support/test_app.h"
#include "ui/text/text.h"
#include "userdialogs/login/login.h"
#include "users/preferences/preferences.h"
#include "users/preferences/system_preferences.h"
#include "users/user_icon.h"
#include "users/user_manager.h"

namespace Testing {

/// A program with avatars that records who signs in; "" is the guest.
class RecordingWindow : public TestWindow {
 public:
  bool UseAvatars() const override { return true; }
  void OnLogin(const Ref<UserIcon>& user) override {
    TestWindow::OnLogin(user);
    Logins.push_back(UserIcon::NameOf(user));
  }

  std::vector<std::string> Logins;
};

/// The steps that tests of the user dialogs share. It starts without a window.
class DialogApp : public TestApp {
 public:
  DialogApp() : TestApp(notStarted) { Login::SetForceNextLogin(false); }

  SystemPreferences& Device() const { return *GetWindow().GetSystemPreferences(); }
  Preferences& Prefs() const { return *GetWindow().ProgramPreferences(); }
  UserManager& Users() const { return *GetWindow().GetUserManager(); }
  std::string CurrentUser() const { return UserIcon::NameOf(GetWindow().User()); }
  const std::vector<std::string>& Logins() const { return GetWindow<RecordingWindow>().Logins; }
  bool IsActive(const std::string& button) const { return Find<Button>(button)->Active(); }

  /// Leaves the guest current.
  void AddUser(const std::string& name, const std::string& password = "") {
    GetWindow().SetUser(Users().AddUser(name, ""));
    Prefs().SetPassword(password);
    GetWindow().SetUser(nullptr);
  }

  /// Closes every dialog, and sends a command in their place.
  void Reopen(const CommandInfo& command = Window::Command::Login()) {
    for (const Ref<ModalDialog>& dialog : FindAll<ModalDialog>()) dialog->Purge();
    Send(command);
    Settle();
  }

  /// The top-most control with this label.
  template <class Control>
  Ref<Control> Labelled(const std::string& label) const {
    Ref<Control> found;
    for (const Ref<Control>& control : FindAll<Control>()) {
      if (control->Label() && control->Label()->ToString() == label) found = control;
    }
    return found;
  }

  void Choose(const std::string& label, const std::string& entry) {
    Click(Labelled<DropList>(label));
    Click(entry);
  }

  /// Types into a box, and then puts the on-screen keyboard away.
  void Fill(const Ref<TextBox>& box, const std::string& text) {
    Click(box);
    Type(text);
    PutKeyboardAway();
  }

  void PutKeyboardAway() {
    if (const Ref<NativeControl> box = NativeControl::FocusControl()) box->RemoveFocus();
    AdvanceSeconds(1);
  }

  /// Answers the input box that is open.
  void Enter(const std::string& text) {
    AdvanceSeconds(1);
    Type(text);
    PressKey(KeyInfo::Enter);
    AdvanceSeconds(1);
  }

  /// The gears are the first button in the login dialog's title band.
  void ClickGears() { Click(Find<Login>()->Location() + Point(105, 32)); }
};

}  // namespace Testing
