#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/voice.h"

namespace Engine {

/// Sums any number of voices on one timeline of output frames. Safe to use from any thread.
class Mixer {
 public:
  /// Mixes `voice` from `delay` seconds after the end of what has been rendered, and returns the
  /// time on the timeline, in seconds, of its first frame.
  double Add(std::shared_ptr<Voice> voice, double delay);

  void Remove(const Voice& voice);

  /// Writes the next frames of the timeline, limited to -1..1.
  void Render(std::span<float> output);

  /// Leaves out the timeline up to `time`, when that lies ahead. Voices go on where they were.
  void SkipTo(double time);

  /// The length of everything rendered so far, in seconds.
  double RenderedTime() const;

 private:
  struct Entry {
    std::shared_ptr<Voice> Source;
    std::int64_t FirstFrame;
  };

  mutable std::mutex _mutex;
  std::vector<Entry> _entries;
  std::int64_t _renderedFrames = 0;
};

}  // namespace Engine
