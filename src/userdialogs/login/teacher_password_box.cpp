#include "userdialogs/login/teacher_password_box.h"

#include "base/settings.h"
#include "base/strings.h"
#include "frame/window/window.h"
#include "plexa/auth.h"
#include "resources/languages/system_language.h"
#include "ui/elements/placement_utils.h"
#include "ui/text/text.h"
#include "userdialogs/dialog_parts.h"
#include "users/preferences/system_preferences.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

constexpr int ExtraHeight = -50;
constexpr double AccountLineGap = 20;
constexpr int AccountLineZ = 100;

bool IsUnguarded(const SystemPreferences& device) {
  const Ref<Auth>& session = device.GetAuth();
  const bool isTeachersSession = session && session->student_id.empty();
  return device.TeacherPassword().empty() && (!device.UsesPlexa() || isTeachersSession);
}

bool Matches(const std::string& input, const std::string& password) {
  return !password.empty() && input == password;
}

/// Outlives the box while the server is being asked.
class PasswordBoxHandler : public Object, public IInputBoxHandler {
 public:
  void Init(Window& owner, CommandInfo success) {
    _owner = &owner;
    _cmdOk = std::move(success);
  }

  bool VerifyInput(const std::string& input, Ref<TextResource>& message) override {
    message = TextResource::Empty();
    return !input.empty();
  }

  void OnInputText(const std::string& input) override {
    const SystemPreferences& device = *_owner->GetSystemPreferences();
    if (Matches(input, device.TeacherPassword())) {
      Answer(true);
    } else if (device.UsesPlexa() && device.GetAuth()) {
      Window::RunCoroutine(AskServer(device.GetAuth()->email, input));
    } else {
      Answer(Matches(ToLower(input), TeacherPasswordBox::MasterTeacherPassword()) ||
             (device.UsesPlexa() && Matches(input, device.Plexa_LoginPassword()->Value())));
    }
  }

  void OnCancelInput() override {}

 private:
  Routine AskServer(std::string email, std::string password) {
    bool accepted = false;
    co_await Auth::LoginWithUsername(email, password,
                                     [&accepted](const Ref<Auth>& session, const OptionalText&) {
                                       accepted = static_cast<bool>(session);
                                     });
    Answer(accepted);
  }

  void Answer(bool accepted) const {
    const Ref<Window> window = _owner.Live();
    if (!window) return;
    if (accepted) {
      window->QueueCommand(_cmdOk);
    } else {
      ShowWarning(*window, Teacher::InvalidPassword());
    }
  }

  Weak<Window> _owner;
  CommandInfo _cmdOk;
};

}  // namespace

void TeacherPasswordBox::Init(Window& window, CommandInfo success) {
  const SystemPreferences& device = *window.GetSystemPreferences();
  const Ref<TextResource>& prompt =
      device.UsesPlexa() ? Teacher::PlexaPasswordPrompt() : Teacher::TeacherPasswordPrompt();
  InputBox::Init(window, Make<PasswordBoxHandler>(window, success), Teacher::EnterPassword(),
                 prompt, ExtraHeight, TextBoxType::Password, KeyboardAutoCaps::None);

  if (IsUnguarded(device)) {
    window.QueueCommand(success);
    Purge();
  } else if (device.GetAuth() && !device.GetAuth()->email.empty()) {
    AddAccountLine(device.GetAuth()->email);
  }
}

std::string TeacherPasswordBox::MasterTeacherPassword() {
  return Settings::Get("masterTeacherPassword");
}

void TeacherPasswordBox::AddAccountLine(const std::string& email) {
  const auto line =
      Make<Text>(*this, Teacher::PasswordForPlexaUsername()->ReplaceText("[PlexaAccount]", email));
  PlacementUtils::PlaceXCentered(*line, ClientBounds(), Input()->Bounds().Bottom() + AccountLineGap,
                                 AccountLineZ);
}

}  // namespace Quendry
