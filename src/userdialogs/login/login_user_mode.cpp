// The mode of the login dialog in which one user, or the guest, signs in.

#include "base/strings.h"
#include "controls/text/text_box.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "resources/embedded.h"
#include "resources/languages/system_language.h"
#include "resources/media/sound.h"
#include "ui/elements/placement_utils.h"
#include "ui/look_and_feel.h"
#include "ui/text/text.h"
#include "userdialogs/avatar/guest_avatar.h"
#include "userdialogs/dialog_parts.h"
#include "userdialogs/login/login.h"
#include "userdialogs/login/teacher_password_box.h"
#include "userdialogs/options/options_dialog.h"
#include "userdialogs/user_list.h"
#include "users/preferences/system_preferences.h"
#include "users/user_icon.h"
#include "users/user_manager.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

// This gives 80, which is 50 lower than the prompt of the group mode.
constexpr double NamePromptY = Login::PromptY + 50;
constexpr double OpenListHeight = 384;
constexpr double PasswordY = 200;
constexpr double PasswordWidth = 240;
constexpr int PasswordZ = 1000;
/// A pale red: on the slate of the dialog the pure one, and any stronger tint, stays under 4.5:1.
constexpr Color WarningColor{255, 236, 232};
constexpr double WarningIndent = 26;
constexpr double WarningY = 243;
constexpr double HintY = 175;
constexpr double VersionBottom = 10;
/// The middle of the version line beside the Group button, from the left of the client area.
constexpr double ShiftedVersionX = 510;
constexpr int VersionZ = 100;

}  // namespace

void Login::SetupLoginMode() {
  Window& window = *GetWindow();
  // The guest is signed in without asking only if no dialog was forced, there are no users and the
  // window wants it. A null user stands for the guest in OnLogin, as it does in SignInGuest.
  if (!ForceNextLogin() && !Users().HasUsers() && window.AutoLoginAsGuestIfNoUsers()) {
    Close();
    window.OnLogin(nullptr);
    return;
  }
  // Cleared once the dialog is really going to be shown, so a request holds for one showing and
  // the next may sign the guest in again.
  SetForceNextLogin(false);
  SetTitle(Teacher::LogIn());
  AddTitleButtons();

  if (window.GetSystemPreferences()->AllowGuestLogins()) {
    _guest = Make<GelButton>(*this, GelColor::Yellow, ButtonStyle::Pill, Teacher::Guest());
  }
  if (window.MaxClassSize() > 1) {
    _group = Make<GelButton>(*this, GelColor::Blue, ButtonStyle::Pill, Teacher::Group());
  }
  PlaceInCorner({_guest, _group});
  AddVersion();

  _users = Make<DropList>(*this, ListWidth, OpenListHeight);
  // Must follow the making of _group, whose visibility it sets, and precede AddNameEntry, which
  // asks whether the list is empty.
  UpdateUserList();
  AddNameEntry();
  _warning =
      Make<Text>(*this, Teacher::InvalidPassword(), LookAndFeel::Fonts::DialogText(), WarningColor);
  _warning->Place(_prompt->X() + WarningIndent, WarningY, PromptZ);

  // Also hides the warning just made, and shows picture and password box for the preselected user.
  OnUserSelect();
  // Comes after OnUserSelect, which would hide the hint again. The hint sets a help text on the
  // Guest button, so it needs that button to exist.
  if (_guest && _users->Count() == 0) ShowNoUsersHint();
}

void Login::AddTitleButtons() {
  // The settings button is purged with the mode and so is made again each time. Help and info
  // outlive a change of mode, hence the tests below, without which each return from group mode
  // would add another pair.
  _settings = CreateSystemButton(Embedded::IconSettings(), LookAndFeel::Colors::ThemeBlue(), 1);
  if (!_help && GetWindow()->UsersGuide()) {
    _help = CreateSystemButton(Embedded::IconHelp(), LookAndFeel::Colors::ThemeYellow(), 2);
    _help->SetCommand(Window::Command::UsersGuide());
  }
  if (!_info) {
    _info = CreateSystemButton(Embedded::IconInfo(), LookAndFeel::Colors::ThemeGreen(), 3);
    _info->SetCommand(Window::Command::About());
  }
}

void Login::AddVersion() {
  _version =
      Make<Text>(*this, Teacher::Version()->ReplaceText("[version]", Window::ProgramVersion()),
                 LookAndFeel::Fonts::DialogText(), Colors::LightGray);
  const Rect& client = ClientBounds();
  // Reads _group, so the corner buttons have to be made before the version line.
  const double middle = _group ? client.X + ShiftedVersionX : client.Center().X;
  _version->Place(middle - _version->Width() / 2,
                  client.Bottom() - _version->Height() - VersionBottom, VersionZ);
}

void Login::UpdateUserList() {
  const Window& window = *GetWindow();
  Ref<UserIcon> preselected = window.User();
  // The window's current user goes before the last one in the preferences, so a selection made in
  // group mode survives the return to this mode.
  if (!preselected) {
    preselected = Users().UserIconFromString(window.GetSystemPreferences()->LastUser());
  }
  UserList::Fill(*_users, Users(), preselected);
  // A group takes at least two users to choose from. With one or none the button exists but is
  // hidden.
  if (_group) _group->SetVisible(_users->Count() > 1);
}

void Login::AddNameEntry() {
  AddPrompt(Teacher::NamePrompt(), NamePromptY);
  // Without users the list stays in sight even where names must be typed, as no name could match
  // and ShowNoUsersHint needs the list for its message. _username then stays empty, and IsNamed
  // accepts everyone.
  if (!GetWindow()->GetSystemPreferences()->MustTypeUsername() || _users->Count() == 0) {
    _users->PlaceWithCaption(_prompt);
    return;
  }

  _username = Make<TextBox>(*this, ListWidth, TextBoxType::AlphaNumeric);
  _username->SetMaxLength(UserManager::MaxUsernameLength);
  _username->SetKeyboardAcceptWord(Teacher::Ok());
  _username->PlaceWithCaption(_prompt);
  _username->KeyboardAcceptHandler.Add(this, &Login::KeyboardAcceptHandler);
  // The handler holds the dialog weakly, since a strong handle would close a circle: the dialog
  // holds the box, and the box holds the handler. Once the dialog is gone, no input counts as
  // valid.
  _username->KeyboardInputValidHandler = [self = Weak(this)](TextBox& box,
                                                             const std::string& text) {
    const Ref<Login> dialog = self.Live();
    return dialog && dialog->KeyboardInputValidHandler(box, text);
  };

  // The hidden list goes on holding the users and the selection.
  _users->Place(_username->X(), _username->Y(), 0);
  _users->SetVisible(false);
}

// Called by OnUserSelect right after it has purged the former box, so there is at most one at a
// time.
void Login::AddPasswordEntry() {
  const auto prompt =
      Make<Text>(*this, Teacher::PasswordPrompt(), LookAndFeel::Fonts::DialogText(), Colors::White);
  prompt->Place(_prompt->X(), PasswordY, PromptZ);
  _password = Make<TextBox>(*this, PasswordWidth, TextBoxType::Password);
  _password->PlaceWithCaption(prompt);
  _password->SetZ(PasswordZ);
  _password->KeyboardAcceptHandler.Add(this, &Login::KeyboardAcceptHandler);
}

void Login::ShowNoUsersHint() {
  // Fills the list a second time, now with a message to show in place of users.
  UserList::Fill(*_users, Users(), nullptr, {Teacher::NoUsersExist()});
  _users->SetActive(false);
  // The gray of an inactive label would vanish on the slate.
  _prompt->SetColor(Colors::White);
  _guest->SetRolloverHelp(Teacher::HelpText::LoginAsGuestUser());
  _settings->SetRolloverHelp(Teacher::HelpText::OptionsAddUsersAndChangeSettings());
  // The label of the password warning doubles as the hint. This text stays until the controls are
  // built anew.
  _warning->SetValue(Teacher::HelpText::TouchSettingsToAddUsers());
  // The hint goes to 175, or lower if the list reaches further down: a list that ends at 190 puts
  // it at 190.
  _warning->Place(_warning->X(), std::max(HintY, _users->Bounds().Bottom()));
  _warning->SetVisible(true);
}

bool Login::HandleLoginCommand(const CommandInfo& command) {
  if (command == _ok->Command()) return SignInUser();

  if (_username && command == _username->UpdateCommand()) {
    // OnUserSelect is called directly because typing the name of the preselected user leaves the
    // selection as it is, and so brings no selection command.
    if (SelectByName(Trim(_username->GetText()))) OnUserSelect();
  } else if (command == _settings->Command()) {
    // The options take two steps: the button opens the password box, and the command given to it
    // leads to the next branch, which opens them and closes this dialog.
    Make<TeacherPasswordBox>(*GetWindow(), _settingsConfirmed);
  } else if (command == _settingsConfirmed) {
    Make<OptionsDialog>(*GetWindow());
    Close();
  } else if (IsCommandOf(_group, command)) {
    // This purges the very button that sent the command, so nothing after this branch may use the
    // old controls.
    SetMode(LoginMode::Group);
  } else if (_password && command == _password->UpdateCommand()) {
    UpdateOkButton();
    // The warning goes when the box has text again, not on every change of it.
    if (_password->Length() > 0) _warning->SetVisible(false);
  } else if (command == _users->SelectionCommand()) {
    OnUserSelect();
  } else if (IsCommandOf(_guest, command)) {
    SignInGuest();
  } else {
    return false;
  }
  return true;
}

bool Login::SignInUser() {
  const Ref<UserIcon> user = UserList::Selected(*_users);
  if (!user) return true;

  // A single user signs in as a class of one, and the guest as an empty class.
  GetWindow()->SetClass({user});
  if (!Users().Login(user, GetPassword())) {
    RefusePassword();
    return false;
  }
  SetVisible(false);
  Close();
  return true;
}

void Login::RefusePassword() {
  // A login can also be refused for a user who was not asked for a password. That is logged, and
  // the warning still appears.
  if (_password) {
    _password->SetText("");
    _password->Focus();
    // Emptying the box is no typing, so its notice is disowned.
    _password->SetUpdateCommand(CommandInfo::New());
  } else {
    Error::WriteLine("Login.HandleLoginCommand _password is null!");
  }
  _warning->SetVisible(true);
  // The box is empty now. Typing sends the new update command, and its handler switches OK on
  // again.
  _ok->SetActive(false);
  Sound::Beep()->Play();
}

void Login::SignInGuest() {
  Window& window = *GetWindow();
  window.SetClass({});
  if (window.UseAvatars()) {
    // With avatars the sign-in is not finished here: GuestAvatar queues the given command on its
    // OK. Without them OnLogin ends it at once.
    Make<GuestAvatar>(window, Window::Command::Login().SubCommand(""));
  } else {
    window.OnLogin(nullptr);
  }
  Close();
}

bool Login::SelectByName(const std::string& name) {
  int found = DropList::NoSelection;
  // Stops at the first match, so of two names that differ only in case the upper one is taken.
  // "ANNA" finds "Anna", while "Ann" finds nobody and clears the selection.
  for (int index = 0; index < _users->Count() && found == DropList::NoSelection; ++index) {
    if (EqualsIgnoreCase(_users->GetItem(index)->Text, name)) found = index;
  }
  // A change of the selection is reported, and its handler updates picture and password box.
  _users->SetSelection(found);
  // Not left to that report, because an unchanged selection sends none.
  UpdateOkButton();
  return found != DropList::NoSelection;
}

bool Login::IsNamed(const Ref<UserIcon>& user) const {
  return !_username || EqualsIgnoreCase(Trim(_username->GetText()), user->ToString());
}

bool Login::KeyboardInputValidHandler(TextBox&, const std::string& input) {
  // More than a check: the search also moves the selection, so text under test on the keyboard
  // already selects its user.
  return _users && SelectByName(input);
}

void Login::KeyboardAcceptHandler(TextBox& sender) {
  // OK follows the text by a queued command, and so may not know of the last character yet.
  if (sender.IsPassword()) UpdateOkButton();
  // Takes the same way as a click on OK. While OK is off, for example with an empty password box,
  // accepting does nothing.
  if (_ok->Active()) QueueCommand(_ok->Command());
}

}  // namespace Quendry
