#include "userdialogs/options/options_dialog.h"

#include "controls/options/check_box.h"
#include "controls/text/text_box.h"
#include "frame/logs/error.h"
#include "frame/logs/usage.h"
#include "frame/window/window.h"
#include "userdialogs/dialog_parts.h"
#include "userdialogs/options/add_user.h"
#include "userdialogs/options/delete_user.h"
#include "userdialogs/options/user_picture.h"
#include "userdialogs/options/user_settings.h"
#include "userdialogs/user_list.h"
#include "users/preferences/system_preferences.h"
#include "users/user_icon.h"
#include "users/user_manager.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

constexpr int PictureZ = 10;
constexpr int SignOutBoxExtraHeight = -20;

}  // namespace

const CommandInfo& OptionsDialog::CommandDelete() {
  static const CommandInfo command = CommandInfo::New();
  return command;
}

void OptionsDialog::Init(Window& window) {
  ModalDialog::Init(window, Teacher::Options(), OptionsWidth, OptionsHeight);
  SetCloseButton(true);
  SetDefaultFontColor(Colors::White);
  AddControls();
  LoadSystemPrefs();
  UpdateUserList();
}

SystemPreferences& OptionsDialog::Device() const {
  return *GetWindow()->GetSystemPreferences();
}

void OptionsDialog::Update() {
  if (_checkForErrorLogRemoved && !Error::HasLog()) {
    _debug->SetVisible(false);
    _checkForErrorLogRemoved = false;
  }
  ModalDialog::Update();
}

void OptionsDialog::OnActivate() {
  if (_usage) _usage->SetActive(Usage::HasUsageData());
  ModalDialog::OnActivate();
}

void OptionsDialog::ViewClosing(View&) {
  if (GetWindow()) UpdateUserList();
}

bool OptionsDialog::HandleCommand(const CommandInfo& command) {
  if (HandleUserCommand(command) || HandlePlexaCommand(command) || HandleReportCommand(command))
    return true;

  if (IsCommandOf(_debug, command)) {
    _checkForErrorLogRemoved = true;
    QueueCommand(Window::Command::ErrorLog());
  } else if (command == _chkTrackUsage->SelectionCommand()) {
    UpdateUsageButton();
  } else if (_teacherPassword && command == _teacherPassword->UpdateCommand()) {
    UpdateSecureLogout();
  } else if (command == _ok->Command()) {
    if (OnClosing()) Close();
  } else {
    return ModalDialog::HandleCommand(command);
  }
  return true;
}

bool OptionsDialog::HandleUserCommand(const CommandInfo& command) {
  if (command == _users->SelectionCommand()) {
    OnChangeUser();
  } else if (command == _settings->Command()) {
    Make<UserSettings>(*GetWindow())->AddCloseListener(this);
  } else if (command == _add->Command()) {
    Make<AddUser>(*GetWindow(), nullptr)->AddCloseListener(this);
  } else if (command == _delete->Command()) {
    Make<DeleteUser>(*GetWindow(), _users->SelectionText(), CommandDelete());
  } else if (command == CommandDelete()) {
    DeleteSelectedUser();
  } else {
    return false;
  }
  return true;
}

bool OptionsDialog::HandlePlexaCommand(const CommandInfo& command) {
  if (command == _cmdLoginPlexaConfirmed) {
    QueueCommand(Window::Command::Login());
    Close();
  } else if (command == _cmdLogoutPlexa) {
    Make<MessageBox>(*GetWindow(), Teacher::QuendryPlexa(), Teacher::AreYouSureYouWantToLogout(),
                     _cmdLogoutPlexaConfirmed, CommandInfo::New(), MessageBox::Wording::YesNo,
                     SignOutBoxExtraHeight);
  } else if (command == _cmdLogoutPlexaConfirmed) {
    SignOutOfPlexa();
    QueueCommand(Window::Command::UserManagement());
    Close();
  } else {
    return false;
  }
  return true;
}

void OptionsDialog::SignOutOfPlexa() {
  SystemPreferences& device = Device();
  device.SetAuth(nullptr);
  device.Plexa_LoginUsername()->SetValue("");
  device.Plexa_LoginPassword()->SetValue("");
  device.SetPlexa_SingleUser(nullptr);
  device.Save(true);
}

bool OptionsDialog::OnClosing() {
  Window& window = *GetWindow();
  if (_teacherPassword && _teacherPassword->GetText() != Device().TeacherPassword()) {
    Device().SetTeacherPassword(_teacherPassword->GetText());
    if (Device().TeacherPassword().empty()) {
      ShowWarning(window, Teacher::TeacherPasswordRemoved(), _ok->Command());
      return false;
    }
  }

  SaveSystemPrefs();
  if (_chkFullscreen && _chkFullscreen->Selected() != Window::IsFullscreen()) {
    Window::SetResolution(_chkFullscreen->Selected(), Device().FullscreenBestResolution());
  }
  window.QueueCommand(Window::Command::Login().SubCommand(true));
  return true;
}

void OptionsDialog::LoadSystemPrefs() {
  const SystemPreferences& device = Device();
  _chkTypeUsername->SetSelected(device.MustTypeUsername());
  _chkGuestLogins->SetSelected(device.AllowGuestLogins());
  _chkTrackUsage->SetSelected(device.TrackUsage());
  if (_chkSecureLogout) _chkSecureLogout->SetSelected(device.SecureLogout());
  if (_chkFullscreen) _chkFullscreen->SetSelected(Window::IsFullscreen());
  if (_teacherPassword) _teacherPassword->SetText(device.TeacherPassword());
  UpdateUsageButton();
}

void OptionsDialog::SaveSystemPrefs() {
  SystemPreferences& device = Device();
  device.SetMustTypeUsername(_chkTypeUsername->Selected());
  device.SetAllowGuestLogins(_chkGuestLogins->Selected());
  device.SetTrackUsage(_chkTrackUsage->Selected());
  if (_chkSecureLogout) device.SetSecureLogout(_chkSecureLogout->Selected());
  device.Save(true);
}

void OptionsDialog::UpdateUserList() {
  const Window& window = *GetWindow();
  UserList::Fill(*_users, *window.GetUserManager(), window.User(), {Teacher::GuestInList()});
  _chkTypeUsername->SetActive(HasUsers());
  _chkGuestLogins->SetActive(HasUsers());
  UpdateSecureLogout();
  OnChangeUser();
}

void OptionsDialog::OnChangeUser() {
  const Ref<UserIcon> user = UserList::Selected(*_users);
  GetWindow()->SetUser(user);
  _delete->SetActive(static_cast<bool>(user));
  if (_results) _results->SetActive(static_cast<bool>(user));
  LoadUserImage();
}

void OptionsDialog::LoadUserImage() {
  PurgeAndForget(_image);
  _image = ShowUserPicture(*this, UserList::Selected(*_users), _imageLocation, PictureZ);
}

void OptionsDialog::DeleteSelectedUser() {
  if (const Ref<UserIcon> user = UserList::Selected(*_users)) {
    _users->Remove(user);
    GetWindow()->GetUserManager()->DeleteUser(user->ToString());
    OnChangeUser();
  }
  UpdateUserList();
}

void OptionsDialog::UpdateUsageButton() {
  if (!_usage) return;
  const bool hasData = Usage::HasUsageData();
  _usage->SetActive(hasData);
  _usage->SetVisible(hasData || _chkTrackUsage->Selected());
}

void OptionsDialog::UpdateSecureLogout() {
  if (_chkSecureLogout) _chkSecureLogout->SetActive(HasUsers() && _teacherPassword->Length() > 0);
}

bool OptionsDialog::HasUsers() const {
  return _users->Count() > 1;
}

}  // namespace Quendry
