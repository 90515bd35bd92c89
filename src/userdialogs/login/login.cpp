// What both modes of the login dialog share. Each mode has a file of its own.

#include "userdialogs/login/login.h"

#include "controls/dialogs/button_row.h"
#include "controls/lists/scroll_list.h"
#include "controls/text/text_box.h"
#include "frame/window/window.h"
#include "resources/languages/system_language.h"
#include "ui/elements/placement_utils.h"
#include "ui/look_and_feel.h"
#include "ui/text/text.h"
#include "userdialogs/dialog_parts.h"
#include "userdialogs/user_list.h"
#include "users/avatar/avatar.h"
#include "users/user_manager.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

constexpr double AvatarScale = 0.75;
/// Its x counts from the left of the client area.
constexpr Point AvatarCenter{525, 250};
// Unlike AvatarCenter, both coordinates are used as they stand, without the client offset.
constexpr Point IconCenter{640, 179};
constexpr int PictureZ = 10;

// Static, so that a request outlives the dialog in which it was made.
bool forceNextLogin = false;

}  // namespace

bool Login::ForceNextLogin() {
  return forceNextLogin;
}

void Login::SetForceNextLogin(bool force) {
  forceNextLogin = force;
}

void Login::Init(Window& window) {
  ModalDialog::Init(window, Teacher::LogIn(), LoginWidth, LoginHeight);

  _ok = Make<GelButton>(*this, GelColor::Green, ButtonStyle::Jellybean, Teacher::Ok());
  _ok->SetKeyCommand(KeyInfo::Enter);
  ButtonRow::PlaceRight({_ok}, ClientBounds(), {.Side = 42, .Bottom = 25});

  const double top = LookAndFeel::Dialogs::LoginY();
  // Moves the dialog only if it then ends above the bottom of the window. With a height of 500 in
  // a window of 768, a top of 200 is taken (700), but one of 300 is not (800), and the position
  // from ModalDialog stays.
  if (top > 0 && top + LoginHeight < window.Height()) Place(X(), top);

  SetMode(LoginMode::Login);
}

void Login::SetMode(LoginMode mode) {
  // Both modes fill some of the same handles, such as _prompt and _users, so the old controls must
  // go first.
  PurgeModes();
  _mode = mode;
  if (mode == LoginMode::Login) {
    SetupLoginMode();
  } else {
    SetupGroupMode();
  }
}

std::string Login::GetPassword() const {
  return _password ? _password->GetText() : std::string();
}

bool Login::HandleCommand(const CommandInfo& command) {
  if (ModalDialog::HandleCommand(command)) return true;
  // The mode handlers use _users unchecked. It is empty after Purge, and when the setup has signed
  // the guest in without building the controls.
  if (!_users) return false;
  return _mode == LoginMode::Login ? HandleLoginCommand(command) : HandleClassCommand(command);
}

void Login::Update() {
  ModalDialog::Update();
  // A password box exists only in login mode, where the warning is made before it, so the first
  // test also protects the second.
  if (!_password || !_warning->Visible()) return;
  const Ref<View> keyboard = GetWindow()->GetKeyboard();
  if (!keyboard) return;
  const double overlap = _warning->ActualBounds().Bottom() - keyboard->ActualBounds().Y;
  // A warning that ends at 420 over a keyboard that starts at 400 moves the dialog from 100 to 80.
  // The top edge stops at 0, and nothing here moves the dialog down again.
  if (overlap > 0) Place(X(), std::max(0.0, Y() - overlap));
}

void Login::OnActivate() {
  ModalDialog::OnActivate();
  // The dialog behind the Load button can delete groups, so the button is checked again on each
  // activation.
  if (_load) _load->SetActive(Users().HasGroups());
}

void Login::Purge() {
  PurgeModes();
  ModalDialog::Purge();
}

UserManager& Login::Users() const {
  return *GetWindow()->GetUserManager();
}

void Login::PurgeModes() {
  PurgeAndForget(_prompt, _users, _icon, _avatar);
  PurgeAndForget(_settings, _version, _username, _password, _warning, _guest, _group);
  PurgeAndForget(_classList, _add, _remove, _load, _save, _cancel);
}

void Login::AddPrompt(const Ref<TextResource>& text, double top) {
  _prompt = Make<Text>(*this, text, LookAndFeel::Fonts::DialogText(), Colors::White);
  // The text is aligned to the right: a prompt 100 wide starts 54 from the client's left edge and
  // ends at 154.
  _prompt->Place(ClientBounds().X + PromptX - _prompt->Width(), ClientBounds().Y + top, PromptZ);
}

void Login::PlaceInCorner(std::vector<Ref<Button>> buttons) const {
  ButtonRow::PlaceLeft(std::move(buttons), ClientBounds(), {.Side = 52, .Gap = 26, .Bottom = 32});
}

void Login::OnUserSelect() {
  // Picture and password box belong to the user selected before. Making the box anew keeps a typed
  // password from carrying over to another user.
  PurgeAndForget(_icon, _avatar, _password);
  if (_warning) _warning->SetVisible(false);

  if (const Ref<UserIcon> user = UserList::Selected(*_users)) {
    GetWindow()->SetUser(user);
    // Where names are typed, a user can be preselected while the name box is still empty. Picture
    // and password box then wait until the text matches.
    if (IsNamed(user)) {
      ShowPicture(user);
      if (_mode == LoginMode::Login && Users().HasPassword(user)) AddPasswordEntry();
    }
  }
  UpdateOkButton();
}

void Login::ShowPicture(const Ref<UserIcon>& user) {
  if (!GetWindow()->UseAvatars()) {
    if (!user->Icon()) return;
    _icon = user->CreateSprite(this, IconSize, IconSize);
    PlacementUtils::PlaceCentered(*_icon, IconCenter.X, IconCenter.Y, PictureZ);
  } else if (user->HasAvatar(this)) {
    _avatar = Make<Avatar>(*this, user, /*canBlink=*/false);
    _avatar->SetScalePivot(BoundsJustify::MiddleCenter);
    _avatar->SetScale(AvatarScale);
    PlacementUtils::PlaceCentered(*_avatar, ClientBounds().X + AvatarCenter.X, AvatarCenter.Y,
                                  PictureZ);
  }
}

void Login::UpdateOkButton() {
  if (_mode == LoginMode::Group) {
    _ok->SetActive(_classList->Count() > 0);
    return;
  }
  const Ref<UserIcon> user = UserList::Selected(*_users);
  // A user without a password has no box and is not held up by this. An empty box keeps OK off.
  const bool passwordMissing = _password && _password->Length() == 0;
  _ok->SetActive(user && IsNamed(user) && !passwordMissing);
}

}  // namespace Quendry
