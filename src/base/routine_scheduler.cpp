#include "base/routine_scheduler.h"

#include <algorithm>

#include "base/log.h"

namespace Base {
namespace {

bool WaitsForEndOfFrame(const std::shared_ptr<Detail::RoutineRun>& run) {
  return run->root && !run->stepping && run->wait == Detail::RoutineRun::Wait::EndOfFrame;
}

}  // namespace

RoutineHandle RoutineScheduler::Start(Routine routine) {
  if (!routine) return {};
  const auto run = std::make_shared<Run>();
  routine._frame.promise().run = run.get();
  run->root = run->innermost = std::exchange(routine._frame, {});
  _runs.push_back(run);
  Step(*run);
  return RoutineHandle(run);
}

void RoutineScheduler::Resume() {
  const auto snapshot = _runs;
  for (const auto& run : snapshot) {
    if (IsDue(*run)) Step(*run);
  }
  DropEnded();
}

void RoutineScheduler::ResumeEndOfFrame() {
  std::vector<std::shared_ptr<Run>> waiters;
  std::ranges::copy_if(_runs, std::back_inserter(waiters), WaitsForEndOfFrame);
  for (const auto& run : waiters) {
    if (run->root) Step(*run);
  }
  DropEnded();
}

void RoutineScheduler::StopAll() {
  // Deleting a routine's locals can start further routines.
  for (size_t i = 0; i < _runs.size(); ++i) {
    const auto run = _runs[i];
    run->Stop();
  }
  DropEnded();
}

size_t RoutineScheduler::RunningCount() const {
  return std::ranges::count_if(_runs, [](const auto& run) { return bool(run->root); });
}

bool RoutineScheduler::HasEndOfFrameWaiters() const {
  return std::ranges::any_of(_runs, WaitsForEndOfFrame);
}

bool RoutineScheduler::IsDue(Run& run) const {
  if (!run.root || run.stepping) return false;
  if (run.wait == Run::Wait::NextFrame) return run.waitingSinceFrame < _frame;
  if (run.wait == Run::Wait::EndOfFrame) return false;

  bool holds = false;
  run.stepping = true;
  const bool answered = Guarded([&] { holds = (*run.condition)(); });
  run.stepping = false;
  if (!answered || run.stopRequested) run.Stop();
  return holds && run.root;
}

void RoutineScheduler::Step(Run& run) {
  run.stepping = true;
  run.innermost.resume();
  run.stepping = false;
  run.waitingSinceFrame = _frame;
  if (run.root.done() || run.stopRequested) run.Stop();
  if (run.failure) LogException(std::exchange(run.failure, nullptr));
}

void RoutineScheduler::DropEnded() {
  std::erase_if(_runs, [](const auto& run) { return !run->root; });
}

}  // namespace Base
