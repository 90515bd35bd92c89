#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/display_list.h"

namespace Engine {

/// Compares each frame's display list with the one before, to find what has to be redrawn and
/// which items are in motion.
class DamageTracker {
 public:
  /// Makes the scene as it stands the current frame. Gives a few rectangles that hold every pixel
  /// that differs from the previous frame; none when nothing changed.
  std::vector<PixelBox> Advance(const Scene& scene);

  const DisplayList& Current() const { return _current; }

 private:
  /// The item's index in the previous list, or -1. `guess` is tried first.
  int PreviousIndexOf(const DrawItem& item, size_t guess);
  void TrackArrival(DrawItem& item);
  void TrackMotion(DrawItem& item, const DrawItem& before);

  DisplayList _current;
  DisplayList _previous;
  /// Built only in a frame in which a guess fails.
  std::unordered_map<std::uint64_t, int> _previousIndexes;
  /// For each animating graphic, the frame in which it last changed.
  std::unordered_map<std::uint64_t, std::uint64_t> _lastChanges;
  std::uint64_t _frame = 0;
};

}  // namespace Engine
