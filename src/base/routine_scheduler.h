#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/routine.h"

namespace Base {

/// Owns started routines and steps them, in start order, when the frame loop says so. An exception
/// that leaves a routine ends it and is logged.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler() { StopAll(); }

  /// Runs the routine up to its first wait, which may be its end.
  RoutineHandle Start(Routine routine);

  /// Opens a frame: routines that asked for the next frame before this call are now due.
  void BeginFrame() { ++_frame; }

  /// Steps the routines that are due or whose condition holds.
  void Resume();

  /// Steps the routines that wait for the end of the frame.
  void ResumeEndOfFrame();

  void StopAll();
  size_t RunningCount() const;
  bool HasEndOfFrameWaiters() const;

 private:
  using Run = Detail::RoutineRun;

  bool IsDue(Run& run) const;
  void Step(Run& run);
  void DropEnded();

  std::vector<std::shared_ptr<Run>> _runs;
  uint64_t _frame = 0;
};

}  // namespace Base
