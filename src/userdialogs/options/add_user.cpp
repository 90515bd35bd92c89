#include "userdialogs/options/add_user.h"

#include "base/files.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "frame/window/window.h"
#include "resources/languages/system_language.h"
#include "userdialogs/avatar/avatar_editor.h"
#include "userdialogs/avatar/avatar_pane.h"
#include "userdialogs/dialog_parts.h"
#include "userdialogs/save_error.h"
#include "users/avatar/avatar.h"
#include "users/preferences/preferences.h"
#include "users/user_icon.h"
#include "users/user_manager.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

constexpr int ExtraHeight = 10;
constexpr int MaxNameLength = 25;
/// Where the dialog lies to leave room for the on-screen keyboard.
constexpr double RaisedY = 30;
constexpr double PaneTop = 10;
/// What the pane leaves of the client area's height.
constexpr double PaneMargins = 110;
constexpr TimeSpan CloseDelay = TimeSpan::FromMilliseconds(1);

bool HasIconStage(const Window& window) {
  return window.UsesUserIcons() && window.UseAvatars();
}

}  // namespace

void AddUser::Init(Window& window, CommandInfo finishCommand) {
  InputBox::Init(window, nullptr, Teacher::AddUser(), Teacher::NamePrompt(), ExtraHeight,
                 TextBoxType::Alpha, KeyboardAutoCaps::FirstAfterSpace);
  _finishCommand = std::move(finishCommand);
  Input()->SetMaxLength(MaxNameLength);
  if (window.ProgramPreferences()->VirtualKeyboard()) Place(X(), RaisedY);
  SetOkCaption(HasIconStage(window) ? Teacher::Next() : Teacher::Ok());
}

void AddUser::Update() {
  if (Input()->Active() && !NativeControl::FocusControl()) Input()->Focus();
  InputBox::Update();
}

bool AddUser::HandleCommand(const CommandInfo& command) {
  if (command == _cmdClose2) {
    Cleanup();
    Close();
  } else if (_avatarChooser && command == _avatarChooser->CommandDone()) {
    OnAvatarChosen();
  } else if (IsCommandOf(_edit, command)) {
    _editor =
        Make<AvatarEditor>(*GetWindow(), _avatarChooser->ResultSource(), _username->ToString());
  } else if (_editor && command == _editor->CommandOk()) {
    _figure = _editor->GetAvatar();
    Finish();
  } else {
    return InputBox::HandleCommand(command);
  }
  return true;
}

void AddUser::OnCloseButton() {
  QueueCommand(std::exchange(_finishCommand, nullptr));
  InputBox::OnCloseButton();
}

bool AddUser::ValidateInput(const std::string& input, Ref<TextResource>& message) {
  message = TextResource::Empty();
  if (_stage == AddUserStage::Icon) return _figure && !_creating;

  const std::string name = Trim(input);
  if (name.empty()) return false;
  if (!UserManager::ValidUsername(name)) {
    message = Teacher::InvalidUsername();
    return false;
  }
  if (GetWindow()->GetUserManager()->UserExists(name)) {
    message = Teacher::UserAlreadyExists();
    return false;
  }
  return true;
}

bool AddUser::OnOk(const std::string& input) {
  if (_stage == AddUserStage::Icon) {
    Finish();
    return false;
  }

  _username = Make<UserIcon>(Trim(input));
  Input()->SetActive(false);
  if (HasIconStage(*GetWindow())) {
    SetupIconStage();
    return false;
  }
  Window::RunCoroutine(AddUserAndImage(GetWindow(), nullptr, /*staysOpen=*/false));
  return true;
}

bool AddUser::OnCancel() {
  if (_stage == AddUserStage::Icon && !_creating) {
    Window::RunCoroutine(AddUserAndImage(GetWindow(), nullptr, /*staysOpen=*/false));
  }
  return true;
}

void AddUser::SetupIconStage() {
  _stage = AddUserStage::Icon;
  SetPrompt(TextResource::Empty());
  Input()->SetVisible(false);
  SetOkCaption(Teacher::Finish());
  CancelButton()->SetVisible(false);

  const Rect& client = ClientBounds();
  const Rect bounds(client.X, client.Y + PaneTop, client.Width, client.Height - PaneMargins);
  _avatarChooser = Make<AvatarPane>(*this, bounds, _username->ToString());
  OnInput();
}

void AddUser::OnAvatarChosen() {
  _figure = _avatarChooser->Result();
  if (!_edit) {
    _edit = Make<GelButton>(*this, GelColor::Yellow, ButtonStyle::Pill, Teacher::Edit());
    _edit->Place(CancelButton()->X(), CancelButton()->Y(), CancelButton()->Z());
  }
  OnInput();
}

void AddUser::Finish() {
  if (_creating) return;
  SetCreating(true);
  Window::RunCoroutine(AddUserAndImage(GetWindow(), _figure, /*staysOpen=*/true));
}

void AddUser::SetCreating(bool creating) {
  _creating = creating;
  _edit->SetActive(!creating);
  OnInput();
}

Routine AddUser::AddUserAndImage(Ref<Window> window, Ref<Avatar> figure, bool staysOpen) {
  bool created = false;
  try {
    co_await window->GetUserManager()->AddUser(_username->ToString());
    StoreFirstSettings(*window, figure);
    created = true;
  } catch (const FileError& failure) {
    ShowSaveError(*window, "User Settings", failure.what());
  }

  if (!staysOpen) {
    window->QueueCommand(std::exchange(_finishCommand, nullptr));
  } else if (created) {
    window->QueueCommand(_cmdClose2, CloseDelay);
  } else if (!Destroyed()) {
    SetCreating(false);
  }
}

void AddUser::StoreFirstSettings(Window& window, const Ref<Avatar>& figure) {
  window.SetUser(_username);
  Preferences& preferences = *window.ProgramPreferences();
  preferences.SetPassword("");
  preferences.SetGender("");

  if (figure) {
    StoreAvatar(window, *figure);
    preferences.SetAvatarVoice(figure->Voice());
  }
  preferences.Save(/*handleException=*/false);
}

void AddUser::StoreAvatar(Window& window, const Avatar& source) {
  // A figure of the new user declares its settings, so its file lists them in the figure's own
  // order. The dialog may have been closed while the user was being created.
  const Ref<View> host = Destroyed() ? window.TopView() : Ref<View>(this);
  if (!host) return;
  const auto figure = Make<Avatar>(*host, _username, /*canBlink=*/false);
  const ScopeExit remove([&figure] { figure->Purge(); });
  figure->SetVisible(false);
  figure->CopySettings(source);
  figure->GetPreferences()->Save(/*handleException=*/false);
}

void AddUser::Cleanup() {
  PurgeAndForget(_avatarChooser);
  QueueCommand(std::exchange(_finishCommand, nullptr));
}

}  // namespace Quendry
