#pragma once

#include "controls/dialogs/modal_dialog.h"
#include "controls/gel_button.h"
#include "userdialogs/login/class_handlers.h"

namespace Quendry {

class Avatar;
class DropList;
class ScrollList;
class TextBox;
class UserManager;

/// Signs a user, the guest or a small group in, and is the way to the teacher's options. It has no
/// close button. Whoever is selected in it is the window's current user, even before signing in.
class Login : public ModalDialog, public ILoadClassHandler, public ISaveClassHandler {
 public:
  enum class LoginMode { Login, Group };

  static constexpr int IconSize = 128;
  static constexpr int LoginWidth = 900;
  static constexpr int LoginHeight = 500;
  /// The right edge and the top of the prompt, from the corner of the client area.
  static constexpr int PromptX = 154;
  static constexpr int PromptY = 30;
  static constexpr int PromptZ = 500;

  /// Has the next dialog shown even where the guest would be signed in without asking.
  static bool ForceNextLogin();
  static void SetForceNextLogin(bool force);

  /// Closes at once and signs the guest in, when there are no users and the program wants that.
  void Init(Window& window);

  LoginMode Mode() const { return _mode; }
  /// Replaces the controls by those of the mode.
  void SetMode(LoginMode mode);

  /// Empty while no password is asked for.
  std::string GetPassword() const;

  void LoadClass(const std::vector<Ref<UserIcon>>& users) override;
  void RefreshClassButtons() override;

  bool HandleCommand(const CommandInfo& command) override;
  /// Moves up as far as it must to keep the warning clear of the on-screen keyboard.
  void Update() override;
  void OnActivate() override;
  void Purge() override;

 private:
  static constexpr double ListWidth = 250;

  UserManager& Users() const;
  void PurgeModes();
  void AddPrompt(const Ref<TextResource>& text, double top);
  /// Puts buttons into the bottom left corner. Empty handles are skipped.
  void PlaceInCorner(std::vector<Ref<Button>> buttons) const;
  void OnUserSelect();
  void ShowPicture(const Ref<UserIcon>& user);
  void UpdateOkButton();

  void SetupLoginMode();
  void AddTitleButtons();
  void AddVersion();
  void AddNameEntry();
  void AddPasswordEntry();
  void ShowNoUsersHint();
  void UpdateUserList();
  bool HandleLoginCommand(const CommandInfo& command);
  bool SignInUser();
  void RefusePassword();
  void SignInGuest();
  /// Selects the user of this name in any case, or else nobody.
  bool SelectByName(const std::string& name);
  /// True for every user while names are picked from the list.
  bool IsNamed(const Ref<UserIcon>& user) const;
  bool KeyboardInputValidHandler(TextBox& sender, const std::string& input);
  void KeyboardAcceptHandler(TextBox& sender);

  void SetupGroupMode();
  Ref<Button> AddGroupButton(const Ref<TextResource>& caption, double x, double y);
  bool HandleClassCommand(const CommandInfo& command);
  std::vector<Ref<UserIcon>> ClassMembers() const;
  void AddSelectedUser();
  void RemoveSelectedMember();
  void UpdateClassButtons();

  CommandInfo _settingsConfirmed = CommandInfo::New();
  LoginMode _mode = LoginMode::Login;
  Ref<Button> _ok;
  Ref<Button> _help;
  Ref<Button> _info;

  // Each of these is empty in the modes and states that do not show it.
  Ref<Text> _prompt;
  Ref<DropList> _users;
  Ref<NativeSprite> _icon;
  Ref<Avatar> _avatar;
  Ref<Button> _settings;
  Ref<Text> _version;
  Ref<TextBox> _username;
  /// Its label is the prompt.
  Ref<TextBox> _password;
  Ref<Text> _warning;
  Ref<Button> _guest;
  Ref<Button> _group;
  Ref<ScrollList> _classList;
  Ref<Button> _add;
  Ref<Button> _remove;
  Ref<Button> _load;
  Ref<Button> _save;
  Ref<Button> _cancel;
};

}  // namespace Quendry
