#pragma once

#include <string>

#include "controls/dialogs/input_box.h"

namespace Quendry {

class Auth;
class CheckBox;
class SystemPreferences;

/// Signs the device in to Plexa and hands over to `PlexaConnect`. Without a network it accepts the
/// remembered name and password. On a linked device its Cancel button disconnects, which deletes
/// every local user once that has been confirmed.
class PlexaLogin : public InputBox, public IInputBoxHandler {
 public:
  /// Either command may be null. At most one of them is queued, once.
  void Init(Window& window, CommandInfo onSuccess, CommandInfo onCancel);

  const Ref<TextBox>& PasswordBox() const { return _password; }
  void SetUiActive(bool active);

  /// Also stops a sign-in that is under way.
  void Purge() override;
  bool OnTabFocus(NativeElement& current, bool forward) override;
  bool HandleCommand(const CommandInfo& command) override;
  bool OnClosing() override;
  void KeyboardAcceptHandler(TextBox& sender) override;
  /// Starts the sign-in, and keeps the dialog open.
  bool OnOk(const std::string& input) override;
  bool OnCancel() override;

  void OnInputText(const std::string& /*input*/) override {}
  void OnCancelInput() override;
  bool VerifyInput(const std::string& username, Ref<TextResource>& message) override;

 private:
  void AddPasswordRow();
  void AddRememberBox();
  void OnPasswordShown();
  bool IsLinked() const;

  Routine LoginEnumerator();
  void SignInOffline(const std::string& username, const std::string& password);
  void Attach(const Ref<Auth>& session);
  void Refuse(std::string warning);

  void RememberCredentials(bool remember);
  void ForgetAccount();
  void Disconnect();

  Ref<SystemPreferences> _device;
  Ref<TextBox> _password;
  Ref<CheckBox> _remember;
  std::string _checkedPassword;
  CommandInfo _success;
  CommandInfo _cancel;
  CommandInfo _cmdDeleteUsersAndClose = CommandInfo::New();
  RoutineHandle _signIn;
};

}  // namespace Quendry
