#pragma once

#include <optional>
#include <thread>
#include <utility>

#include "base/routine_scheduler.h"

namespace Testing {

/// Steps a routine to its end without a scene, and gives the number of frames that it took.
inline int RunToEnd(Base::Routine routine) {
  Base::RoutineScheduler scheduler;
  const Base::RoutineHandle handle = scheduler.Start(std::move(routine));
  int frames = 0;
  for (; handle.IsRunning(); ++frames) {
    std::this_thread::yield();
    scheduler.BeginFrame();
    scheduler.Resume();
  }
  return frames;
}

template <class T>
Base::Routine StoreResult(Base::RoutineOf<T> routine, std::optional<T>* result) {
  *result = co_await routine;
}

/// The same for a routine with a result. Throws when the routine did.
template <class T>
T ResultOf(Base::RoutineOf<T> routine) {
  std::optional<T> result;
  RunToEnd(StoreResult(std::move(routine), &result));
  return result.value();
}

}  // namespace Testing
