// What the window provides, and the web-launch bridge provides in its place when there is none.

#include "base/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "frame/window/window.h"
#include "plexa/tessor.h"
#include "users/preferences/system_preferences.h"

namespace Quendry {

RoutineHandle Window::RunCoroutine(Routine routine) {
  const Ref<RoutineScheduler> launchRunner = Tessor::NativeObjectToRunCoroutine();
  if (launchRunner && !MainWindow()) return launchRunner->Start(std::move(routine));
  if (!Engine::Scene::Exists()) return {};
  return Engine::Scene::Current().Routines().Start(std::move(routine));
}

Ref<Auth> Window::PlexaAuth() {
  const Ref<Window> window = MainWindow();
  if (!window) return Tessor::PlexaAuth();
  return window->_systemPreferences ? window->_systemPreferences->GetAuth() : nullptr;
}

}  // namespace Quendry
