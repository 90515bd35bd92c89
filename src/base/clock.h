#pragma once

#include "base/date_time.h"
#include "base/time_span.h"

/// The one source of time. Tests replace it with a virtual clock that moves only when told to.
namespace Base::Clock {

/// Time since the program started. It never runs backward, and is safe to read on any thread.
TimeSpan Elapsed();

/// The time of the current frame: whole milliseconds, constant within the frame.
TimeSpan FrameTime();

/// Freezes `FrameTime` for a new frame, at least 1 ms after the last frame's, and returns it.
TimeSpan BeginFrame();

/// The wall clock, as `DateTime::UtcNow` and `DateTime::Now` report it.
DateTime UtcNow();

/// Switches to virtual time, with `Elapsed` and `FrameTime` at zero and the wall clock at `now`.
void UseVirtual(DateTime now);
void UseReal();
bool IsVirtual();

/// Lets virtual time pass.
void Advance(TimeSpan span);

/// Moves the virtual wall clock alone, as setting a device's date does.
void SetVirtualDate(DateTime now);

}  // namespace Base::Clock
