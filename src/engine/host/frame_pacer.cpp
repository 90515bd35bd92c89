/*
 * Remembers the starts of the last working and last drawn frames, and times the next frame from
 * them.
 */
#include "engine/host/frame_pacer.h"

#include <algorithm>

namespace Engine {

FramePacer::Next FramePacer::After(TimeSpan start, const FrameOutcome& outcome) {
  if (outcome.working) _lastWorking = start;
  if (outcome.drawn) _lastDrawn = start;
  const bool fullRate =
      start - _lastWorking <= TimeUntilIdle || start - _lastDrawn <= TimeUntilStill;
  Next next{start + (fullRate ? FrameInterval : IdleFrameInterval), !fullRate};
  // A wish for 1 ms after the start gives 4 ms; when idle, one for 80 ms gives 50.
  if (outcome.wanted) next.at = std::clamp(*outcome.wanted, start + ShortestWait, next.at);
  return next;
}

}  // namespace Engine
