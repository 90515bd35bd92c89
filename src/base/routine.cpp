#include "base/routine.h"

#include "base/clock.h"

namespace Base {

void Detail::RoutineRun::Stop() {
  stopRequested = true;
  if (root && !stepping) std::exchange(root, {}).destroy();
}

bool RoutineHandle::IsRunning() const {
  const auto run = _run.lock();
  return run && run->root && !run->stopRequested;
}

void RoutineHandle::Stop() const {
  if (const auto run = _run.lock()) run->Stop();
}

WaitUntil WaitFor(TimeSpan span) {
  return WaitUntil([end = Clock::FrameTime() + span] { return Clock::FrameTime() >= end; });
}

WaitUntil operator co_await(RoutineHandle routine) {
  return WaitUntil([routine = std::move(routine)] { return !routine.IsRunning(); });
}

}  // namespace Base
