#include "engine/scene/scene.h"
#include "frame/window/window.h"
#include "plexa/tessor.h"
#include "users/preferences/system_preferences.h"

// The services that a launch from a web page provides where there is no window.

namespace Quendry {

RoutineHandle Window::RunCoroutine(Routine routine) {
  const Ref<RoutineScheduler> launchRunner = Tessor::NativeObjectToRunCoroutine();
  if (launchRunner && !MainWindow()) return launchRunner->Start(std::move(routine));
  if (!Engine::Scene::Exists()) return {};
  return Engine::Scene::Current().Routines().Start(std::move(routine));
}

Ref<Auth> Window::PlexaAuth() {
  const Ref<Window> window = MainWindow();
  const Ref<SystemPreferences> system = window ? window->GetSystemPreferences() : nullptr;
  return system && system->GetAuth() ? system->GetAuth() : Tessor::PlexaAuth();
}

}  // namespace Quendry
