/*
 * Keeps frame and idle times, holds the screen awake, brings queued work to the main thread and
 * runs asset loading and unloading as coroutines. Functions that look up the main window do
 * nothing or give a default when there is none. DelaySleepTimer takes the hold on the screen and
 * ReleaseSleepHoldWhenDue gives it up, so the hold lasts until the latter is called after the
 * deadline.
 */
#include <algorithm>
#include <deque>
#include <mutex>

#include "base/clock.h"
#include "engine/assets/assets.h"
#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "frame/window/window_state.h"

namespace Quendry {
namespace {

constexpr TimeSpan ExtraAvoidSleepTime = TimeSpan::FromMinutes(5);

class ActionQueue {
 public:
  void Push(std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    _actions.push_back(std::move(action));
  }

  // Moves one action out under the lock and returns it to be run unlocked, so an action may push
  // another one without a deadlock.
  std::optional<std::function<void()>> Pop() {
    const std::lock_guard lock(_mutex);
    if (_actions.empty()) return std::nullopt;
    std::function<void()> action = std::move(_actions.front());
    _actions.pop_front();
    return action;
  }

 private:
  std::mutex _mutex;
  std::deque<std::function<void()>> _actions;
};

ActionQueue& MainThreadQueue() {
  static ActionQueue queue;
  return queue;
}

/// Waits until what was purged in this frame has let go of its assets.
Routine ReleaseAssets() {
  co_await EndOfFrame();
  co_await NextFrame();
  Engine::Assets::ReleaseUnused();
}

Routine LoadAndQueue(Ref<Window> window, CommandInfo doneCommand) {
  try {
    co_await window->LoadAssetsRoutine();
  } catch (...) {
    // Nobody could ever sign in if the command were lost.
    LogException(std::current_exception());
  }
  window->QueueCommand(doneCommand);
}

}  // namespace

TimeSpan Window::Now() {
  return Clock::FrameTime();
}

TimeSpan Window::FrameDelta() {
  const Ref<Window> window = MainWindow();
  return window ? window->_state->frameDelta : TimeSpan::Zero();
}

TimeSpan Window::IdleTime() {
  const Ref<Window> window = MainWindow();
  return window ? Now() - window->_state->lastNonIdleTime : TimeSpan::Max();
}

void Window::ResetIdleTimeout() {
  if (const Ref<Window> window = MainWindow()) window->_state->lastNonIdleTime = Now();
}

void Window::RequestFrameIn(TimeSpan timeFromNow) {
  if (Engine::Scene::Exists()) Engine::Scene::Current().RequestFrameAt(Now() + timeFromNow);
}

void Window::DelaySleepTimer(TimeSpan timeFromNow) {
  const Ref<Window> window = MainWindow();
  if (!window) return;
  std::optional<TimeSpan>& sleepTimer = window->_state->sleepTimer;
  if (!sleepTimer) Engine::Host::Current().SetKeepScreenAwake(true);
  // The hold lasts five minutes longer than asked, and a later call can lengthen it but not
  // shorten it. At minute 10, asking for 2 minutes gives minute 17; asking for 1 right afterwards
  // leaves it at 17.
  const TimeSpan deadline = Now() + ExtraAvoidSleepTime + timeFromNow;
  sleepTimer = std::max(deadline, sleepTimer.value_or(deadline));
}

void Window::State::ReleaseSleepHoldWhenDue() {
  if (!sleepTimer || Now() <= *sleepTimer) return;
  sleepTimer.reset();
  Engine::Host::Current().SetKeepScreenAwake(false);
}

void Window::EnqueueOnMainThread(std::function<void()> action) {
  if (action) MainThreadQueue().Push(std::move(action));
}

void Window::EnqueueOnMainThread(Routine routine) {
  // The shared pointer keeps the lambda copyable, as std::function requires, without copying the
  // routine. Running the action moves the routine out, so it can serve only once.
  const auto shared = std::make_shared<Routine>(std::move(routine));
  EnqueueOnMainThread([shared] { RunCoroutine(std::move(*shared)); });
}

// Goes on until the queue is empty, so actions pushed by a running action are run in the same
// call.
void Window::DequeueMainThread() {
  while (const auto action = MainThreadQueue().Pop()) (*action)();
}

RoutineHandle Window::UnloadAssets() {
  const Ref<Window> window = MainWindow();
  if (!window) return {};
  RoutineHandle& routine = window->_state->unloadRoutine;
  // Callers that come while a release is running share its handle.
  if (!routine.IsRunning()) routine = RunCoroutine(ReleaseAssets());
  return routine;
}

void Window::LoadAssets(CommandInfo doneCommand) {
  // Only the first call on a window loads; later ones return at once and their doneCommand is not
  // queued.
  if (std::exchange(_state->loadStarted, true)) return;
  RunCoroutine(LoadAndQueue(this, std::move(doneCommand)));
}

Routine Window::LoadAssetsRoutine() {
  co_await NextFrame();
}

}  // namespace Quendry
