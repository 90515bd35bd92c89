// A view's way from its making to its main function: loading and the entry transition.

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "frame/logs/error.h"
#include "frame/scanning/scan_manager.h"
#include "frame/window/window.h"
#include "resources/media/sound.h"
#include "ui/transitions/transition.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

/// A failure is logged and counts as loaded, so that the screen still shows.
Routine LoadOrLog(Ref<ILoadable> loadable) {
  // An exception from the awaited load ends here, so whoever awaits this routine simply goes on to
  // its next step.
  try {
    co_await loadable->Load();
  } catch (...) {
    LogException(std::current_exception());
  }
}

}  // namespace

// Each call goes as far as the view's stage allows: first loading, then the post-load handler,
// then the transition, then the main function. The scanning reset and the base update are not
// reached while the view loads or its main function waits for the owner.
void View::Update() {
  if (Destroyed()) return;
  if (!_isLoaded) {
    if (!_loading.IsRunning() && GetWindow()) _loading = Window::RunCoroutine(LoadToTheEnd());
    // The first step may have purged the view before there was a handle to stop.
    if (Destroyed()) _loading.Stop();
    return;
  }
  // Load raises this itself before it marks the view as loaded. The check serves a view that was
  // marked by another way.
  if (!_postLoadCalled) RaisePostLoad();

  // Destruction is asked about after the transition's step, so a view that went away during it
  // does not start its main function.
  if (!AdvanceTransition() && _mainFunction && !Destroyed()) {
    if (IsOwnerStarting()) return;
    // The member is emptied before the call, so the function runs once and may itself set a
    // successor without the warning or the loss of it.
    std::exchange(_mainFunction, nullptr)();
  }
  ResetScanningOnce();
  NativeElement::Update();
}

Routine View::LoadToTheEnd() {
  co_await LoadOrLog(this);
  // An override may have failed before it reached the base.
  if (!_isLoaded && !Destroyed()) co_await View::Load();
}

Routine View::Load() {
  // Set before the list is taken: from here on AddLoadable starts a newcomer at once instead of
  // queueing it where nobody looks again.
  _loadablesTaken = true;
  // The list is detached before the first wait, so a second run, as LoadToTheEnd may need, does
  // not go through the same entries. They load one after another.
  for (const auto& entry : std::exchange(_loadable, {})) {
    const auto loadable = entry.Live();
    if (loadable && !loadable->IsLoaded()) co_await LoadOrLog(loadable);
  }
  // The view is unveiled only by the last step, after its children are loaded and its post-load
  // handler has run.
  co_await WaitUntil([this] { return AreChildrenLoaded(); });
  RaisePostLoad();
  SetIsLoaded(true);
}

void View::RaisePostLoad() {
  // Set before the handler runs, so that Update does not raise it a second time if the handler
  // fails.
  _postLoadCalled = true;
  Guarded([this] { PostLoadHandler(); });
}

void View::SetIsLoaded(bool loaded) {
  _isLoaded = loaded;
  SetVeiled(!loaded);
}

void View::AddLoadable(const Ref<ILoadable>& loadable) {
  if (!loadable) return;
  if (!_loadablesTaken && !_isLoaded) {
    _loadable.push_back(loadable);
  } else if (GetWindow()) {
    // This load runs on its own: the view's loading does not wait for it.
    Window::RunCoroutine(loadable->Load());
  }
}

bool View::AreChildrenLoaded() const {
  // The check goes down through all levels of child views. A view without any passes.
  return std::ranges::all_of(
      GetViews(), [](const auto& view) { return view->IsLoaded() && view->AreChildrenLoaded(); });
}

void View::SetMainFunction(std::function<void()> mainFunction) {
  if (_mainFunction) Error::WriteLine("Warning! View.MainFunction is assigned twice.");
  // The warning does not prevent the assignment: the later function replaces the earlier one.
  if (!IsGone()) _mainFunction = std::move(mainFunction);
}

bool View::IsOwnerStarting() const {
  const auto owner = Owner();
  // A destroyed owner counts as starting, which keeps a child from beginning its main function
  // beneath it.
  return owner && (owner->_mainFunction || owner->IsTransitioning() || owner->Destroyed());
}

void View::ResetScanningOnce() {
  if (std::exchange(_resetScanningOnStart, true)) return;
  const auto window = GetWindow();
  if (window && window->GetScanManager()) window->GetScanManager()->ResetScanning();
}

void View::StartTransition(TransitionType type, TimeSpan duration) {
  StartTransition(type, nullptr, duration);
}

void View::StartTransition(TransitionType type, const Ref<View>& oldView, TimeSpan duration) {
  PurgeTransition();
  Window::DelaySleepTimer(duration);
  _transition = Make<Transition>(*this, oldView, type, duration);
}

void View::StartTransition(TransitionType type, const Ref<Sound>& sound) {
  StartTransition(type, nullptr, sound);
}

void View::StartTransition(TransitionType type, const Ref<View>& oldView, const Ref<Sound>& sound) {
  PurgeTransition();
  // The sound sets the length here, so it must not be null.
  Window::DelaySleepTimer(sound->Duration());
  _transition = Make<Transition>(*this, oldView, type, sound);
}

bool View::AdvanceTransition() {
  // This handle keeps the transition alive through the step, even when the member is emptied
  // meanwhile.
  const Ref<Transition> transition = _transition;
  if (!transition) return false;
  // A stalled transition is ended like a finished one, or it would hold back the main function for
  // good.
  if (transition->Finished() || transition->IsStalled()) {
    PurgeTransition();
  } else if (!transition->IsInitializing() && !transition->Started()) {
    transition->Start();
  }
  return IsTransitioning();
}

void View::PurgeTransition() {
  // The member is emptied first, so a nested call during Purge finds nothing to purge again.
  if (const auto transition = std::exchange(_transition, {})) transition->Purge();
}

}  // namespace Quendry
