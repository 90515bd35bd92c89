#pragma once

#include "base/time_span.h"
#include "engine/scene/frame_loop.h"

namespace Engine {

/// Decides when the desktop's next frame comes. Frames come at the full rate while something works
/// or moves, and for a while after, so that the short pauses within a sequence of animations and
/// sounds are bridged. Otherwise they only have to notice what is due: a frame that was asked for,
/// or a delay that runs out, which they do a few times a second, and input ends that wait at once.
class FramePacer {
 public:
  static constexpr TimeSpan FrameInterval = TimeSpan::FromTicks(TimeSpan::kTicksPerSecond / 60);
  static constexpr TimeSpan IdleFrameInterval = TimeSpan::FromMilliseconds(50);
  /// How long frames stay at the full rate after input, a busy service or a routine.
  static constexpr TimeSpan TimeUntilIdle = TimeSpan::FromSeconds(1);
  /// How long they stay at it after the last change on screen. An animation changes the screen
  /// many times within this; one word lit in a narration changes it once.
  static constexpr TimeSpan TimeUntilStill = TimeSpan::FromMilliseconds(100);
  /// The least time between the frames that are asked for, so that a wish that is always due at
  /// once cannot spin the loop.
  static constexpr TimeSpan ShortestWait = TimeSpan::FromMilliseconds(4);

  struct Next {
    /// On the clock of `Clock::Elapsed`.
    TimeSpan at;
    /// Whether input is to end the wait sooner.
    bool wakesOnInput = false;
  };

  /// For the frame that began at `start` and ended as `outcome` says.
  Next After(TimeSpan start, const FrameOutcome& outcome);

 private:
  TimeSpan _lastWorking;
  TimeSpan _lastDrawn;
};

}  // namespace Engine
