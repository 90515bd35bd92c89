#include "reports/cloud/plexa_login.h"

#include "controls/dialogs/message_box.h"
#include "controls/options/check_box.h"
#include "engine/system/reachability.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "plexa/auth.h"
#include "plexa/records/sql_users.h"
#include "reports/cloud/plexa_connect.h"
#include "resources/languages/system_language.h"
#include "ui/elements/placement_utils.h"
#include "ui/text/text.h"
#include "users/preferences/system_preferences.h"
#include "users/user_manager.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

constexpr int ExtraHeight = 35;
constexpr double PasswordNarrowing = 25;
constexpr double RowGap = 15;
constexpr int RememberZ = 10;

/// What is wrong with the input; null when nothing is.
const char* Objection(const std::string& username, const std::string& password) {
  if (username.empty() && password.empty()) {
    return "Warning: Syncing to your Plexa account may delete local data.";
  }
  if (username.empty()) return "Enter a username or email address.";
  if (password.empty()) return "Enter your password.";
  if (SqlUsers::IsValidEmail(username) || SqlUsers::IsValidUsername(username)) return nullptr;
  return "Enter a valid username or email address.";
}

}  // namespace

void PlexaLogin::Init(Window& window, CommandInfo onSuccess, CommandInfo onCancel) {
  InputBox::Init(window, nullptr, Teacher::QuendryPlexaLogin(), Teacher::EmailOrUsernamePrompt(),
                 ExtraHeight, TextBoxType::Full, KeyboardAutoCaps::None);
  _device = window.GetSystemPreferences();
  _success = std::move(onSuccess);
  _cancel = std::move(onCancel);

  Input()->SetText(_device->Plexa_LoginUsername()->Value());
  SetOkCaption(Teacher::LogIn());
  Input()->SetKeyboardAcceptWord(Teacher::Next());
  if (IsLinked()) {
    SetCloseButton(false);
    SetCancelCaption(Teacher::Disconnect());
  }
  AddPasswordRow();
  AddRememberBox();
  SetHandler(this);
  OnInput();
}

void PlexaLogin::AddPasswordRow() {
  const TextBox& name = *Input();
  _password = Make<TextBox>(*this, name.Width() - PasswordNarrowing, TextBoxType::Password);
  _checkedPassword = _device->Plexa_LoginPassword()->Value();
  _password->SetText(_checkedPassword);
  _password->SetKeyboardAcceptWord(Teacher::LogIn());
  _password->KeyboardAcceptHandler.Add(this, &PlexaLogin::KeyboardAcceptHandler);
  _password->KeyboardInputValidHandler = name.KeyboardInputValidHandler;
  _password->Place(name.X(), name.Bounds().Bottom() + RowGap, name.Z());

  const Text& namePrompt = *PromptText();
  const auto prompt = Make<Text>(*this, Teacher::PasswordPrompt());
  prompt->Place(namePrompt.Bounds().Right() - prompt->Width(),
                _password->Y() + namePrompt.Y() - name.Y(), namePrompt.Z());
}

void PlexaLogin::AddRememberBox() {
  _remember = Make<CheckBox>(*this, Teacher::RememberMe());
  _remember->SetSelected(!Input()->GetText().empty());
  PlacementUtils::PlaceXCentered(*_remember, ClientBounds(), _password->Bounds().Bottom() + RowGap,
                                 RememberZ);
}

bool PlexaLogin::IsLinked() const {
  return !_device->Plexa_Id().empty() && !_device->Plexa_LoginUsername()->Value().empty();
}

void PlexaLogin::SetUiActive(bool active) {
  _password->SetActive(active);
  Input()->SetActive(active);
  SetIsOkActive(active);
  SetIsCancelActive(active);
}

void PlexaLogin::Purge() {
  _signIn.Stop();
  InputBox::Purge();
}

bool PlexaLogin::VerifyInput(const std::string& username, Ref<TextResource>& message) {
  const char* objection = Objection(username, _password->GetText());
  message = objection ? Make<TextResource>(objection) : TextResource::Empty();
  return !objection;
}

bool PlexaLogin::OnTabFocus(NativeElement& current, bool forward) {
  if (Input() == &current) {
    _password->Focus();
  } else if (_password == &current) {
    _remember->Focus();
  } else if (_remember == &current) {
    Input()->Focus();
  } else {
    return InputBox::OnTabFocus(current, forward);
  }
  return true;
}

void PlexaLogin::KeyboardAcceptHandler(TextBox& sender) {
  if (_password == &sender) {
    OnOk(Input()->GetText());
  } else {
    _password->Focus();
  }
}

bool PlexaLogin::HandleCommand(const CommandInfo& command) {
  if (command == _password->UpdateCommand()) {
    OnPasswordShown();
  } else if (command == _cmdDeleteUsersAndClose) {
    Disconnect();
  } else if (command == _remember->SelectionCommand()) {
    if (!_remember->Selected()) RememberCredentials(false);
  } else {
    return InputBox::HandleCommand(command);
  }
  return true;
}

void PlexaLogin::OnPasswordShown() {
  // The last character turning into a bullet must not wipe the outcome of a sign-in.
  const std::string password = _password->GetText();
  if (std::exchange(_checkedPassword, password) != password) OnInput();
}

bool PlexaLogin::OnOk(const std::string&) {
  if (!_signIn.IsRunning()) _signIn = Window::RunCoroutine(LoginEnumerator());
  return false;
}

Routine PlexaLogin::LoginEnumerator() {
  SetUiActive(false);
  const std::string username = Input()->GetText();
  _checkedPassword = _password->GetText();
  if (!Engine::IsInternetReachable()) {
    SignInOffline(username, _checkedPassword);
    co_return;
  }

  SetMessage("Logging in...", false);
  Ref<Auth> session;
  OptionalText error;
  co_await Auth::LoginWithUsername(username, _checkedPassword,
                                   [&](const Ref<Auth>& delivered, const OptionalText& failure) {
                                     session = delivered;
                                     error = failure;
                                   });
  if (session) {
    Attach(session);
  } else {
    Error::WriteLine("Error occurred during login: " + error.value_or(""));
    Refuse("Login Failed. Try again.");
  }
}

void PlexaLogin::SignInOffline(const std::string& username, const std::string& password) {
  const bool remembered = username == _device->Plexa_LoginUsername()->Value() &&
                          password == _device->Plexa_LoginPassword()->Value();
  if (remembered && !_device->Plexa_Id().empty()) {
    QueueCommand(_success);
    Close();
  } else {
    Refuse("Please connect to the internet and try again.");
  }
}

void PlexaLogin::Attach(const Ref<Auth>& session) {
  _device->SetAuth(session);
  _device->SetPlexa_Id(session->user_id);
  _device->SetPlexa_SingleUser(nullptr);
  RememberCredentials(_remember->Selected());
  Make<PlexaConnect>(*GetWindow(), session->student_id, _success, /*verified=*/true);
  Close();
}

void PlexaLogin::Refuse(std::string warning) {
  SetMessage(std::move(warning), true);
  SetUiActive(true);
}

void PlexaLogin::RememberCredentials(bool remember) {
  _device->Plexa_LoginUsername()->SetValue(remember ? Input()->GetText() : "");
  _device->Plexa_LoginPassword()->SetValue(remember ? _password->GetText() : "");
  _device->Save(true);
}

void PlexaLogin::ForgetAccount() {
  _device->SetAuth(nullptr);
  _device->SetPlexa_Id("");
  _device->SetPlexa_Username("");
  _device->SetPlexa_Password("");
  _device->SetPlexa_SingleUser(nullptr);
  RememberCredentials(false);
}

bool PlexaLogin::OnCancel() {
  if (IsLinked()) {
    Make<MessageBox>(*GetWindow(), Teacher::Warning(),
                     Teacher::AreYouSureYouWantToDisconnectPlexa(), _cmdDeleteUsersAndClose,
                     CommandInfo::New(), MessageBox::Wording::YesNo);
    return false;
  }
  ForgetAccount();
  OnCancelInput();
  return true;
}

void PlexaLogin::Disconnect() {
  const Ref<Window> window = GetWindow();
  window->SetUser(nullptr);
  try {
    UserManager& users = *window->GetUserManager();
    for (const std::string& name : users.ListUsers()) users.DeleteUser(name);
    ForgetAccount();
  } catch (const std::exception& failure) {
    Error::WriteLine("PlexaLogin - delete and close err : {}", failure.what());
  }
  OnCancelInput();
  Close();
}

bool PlexaLogin::OnClosing() {
  if (!InputBox::OnClosing()) return false;
  OnCancelInput();
  return true;
}

void PlexaLogin::OnCancelInput() {
  QueueCommand(std::exchange(_cancel, nullptr));
}

}  // namespace Quendry
