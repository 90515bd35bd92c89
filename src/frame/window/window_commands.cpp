/*
 * Gives the window's commands their identities and dispatches a command that arrives.
 * HandleCommand deals with asset loading, OnAbout, sounds and object destruction itself, then
 * offers the rest to the session handler and after it to the service handler, stopping at the
 * first that accepts. A false result means that the command was not accepted.
 */
#include <stdexcept>

#include "engine/scene/node.h"
#include "frame/window/window_state.h"
#include "resources/languages/system_language.h"
#include "resources/media/sound.h"

namespace Quendry {
namespace {

void DestroyEngineObject(const Payload& object) {
  // A component stands for its whole node, so either one destroys the node; a payload that yields
  // neither is ignored.
  const Ref<Engine::Component> component = object.AsObject<Engine::Component>();
  const Ref<Engine::Node> node = component ? component->GetNode() : object.AsObject<Engine::Node>();
  if (node) node->Destroy();
}

}  // namespace

// The function-local static is made on the first call and returned from then on, which is what
// lets the handlers compare commands with ==.
#define WINDOW_COMMAND(Name)                               \
  const CommandInfo& Window::Command::Name() {             \
    static const CommandInfo command = CommandInfo::New(); \
    return command;                                        \
  }

WINDOW_COMMAND(ErrorLog)
WINDOW_COMMAND(ErrorLogConfirm)
WINDOW_COMMAND(ErrorLogDelete)
WINDOW_COMMAND(About)
WINDOW_COMMAND(UserManagement)
WINDOW_COMMAND(Login)
WINDOW_COMMAND(LogoutRequest)
WINDOW_COMMAND(LoadAssets)
WINDOW_COMMAND(EditAvatar)
WINDOW_COMMAND(UsersGuide)
WINDOW_COMMAND(CheckForUpdateS3)
WINDOW_COMMAND(UpdateAvailableS3)
WINDOW_COMMAND(NoUpdateAvailableS3)
WINDOW_COMMAND(SoftwareSaveComplete)
WINDOW_COMMAND(PlaySound)
WINDOW_COMMAND(DestroyThisObject)

#undef WINDOW_COMMAND

bool Window::HandleCommand(const CommandInfo& command) {
  if (command == Command::LoadAssets()) {
    LoadAssets(command.Info().As<CommandInfo>().value_or(nullptr));
    return true;
  }
  if (command == Command::About()) {
    OnAbout();
    return true;
  }
  if (command == Command::PlaySound()) {
    const Ref<Sound> sound = command.Info().AsObject<Sound>();
    if (sound && !sound->Destroyed()) sound->Play();
    // A destroyed sound still counts as handled; only a payload without a sound gives false.
    return static_cast<bool>(sound);
  }
  if (command == Command::DestroyThisObject()) {
    DestroyEngineObject(command.Info());
    return true;
  }
  return WindowCommands::HandleSessionCommand(*this, command) ||
         WindowCommands::HandleServiceCommand(*this, command);
}

Ref<TextResource> Window::Company() const {
  return SystemLanguage::QuendryCompany();
}

void Window::OnLoadOptions(const Ref<TabControl>& tabs) {
  if (!tabs) throw std::invalid_argument("tabs");
}

}  // namespace Quendry
