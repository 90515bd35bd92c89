/*
 * Keeps time as a count of rendered frames and places each voice on it by its first frame. One
 * mutex guards the voices and the count, so a voice is no longer being mixed once `Remove` has
 * returned.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

double Mixer::Add(std::shared_ptr<Voice> voice, double delay) {
  const std::scoped_lock lock(_mutex);
  const std::int64_t firstFrame = _renderedFrames + std::llround(delay * MixRate);
  _entries.push_back({std::move(voice), firstFrame});
  return static_cast<double>(firstFrame) / MixRate;
}

void Mixer::Remove(const Voice& voice) {
  const std::scoped_lock lock(_mutex);
  std::erase_if(_entries, [&](const Entry& entry) { return entry.Source.get() == &voice; });
}

void Mixer::Render(std::span<float> output) {
  std::ranges::fill(output, 0.0F);
  const auto frames = static_cast<std::int64_t>(output.size() / MixChannels);
  {
    const std::scoped_lock lock(_mutex);
    for (const Entry& entry : _entries) {
      // A voice due 300 frames into this block starts at sample 600 of the output; one that has
      // already begun waits 0.
      const std::int64_t wait = std::max<std::int64_t>(entry.FirstFrame - _renderedFrames, 0);
      if (wait < frames) {
        entry.Source->MixInto(output.subspan(static_cast<std::size_t>(wait) * MixChannels));
      }
    }
    _renderedFrames += frames;
  }
  for (float& sample : output) {
    // NaN is tested apart, because `std::clamp` would pass it through.
    sample = std::isnan(sample) ? 0.0F : std::clamp(sample, -1.0F, 1.0F);
  }
}

void Mixer::SkipTo(double time) {
  const std::scoped_lock lock(_mutex);
  // Taking the larger value keeps the timeline from running backwards.
  _renderedFrames = std::max(_renderedFrames, static_cast<std::int64_t>(time * MixRate));
}

double Mixer::RenderedTime() const {
  const std::scoped_lock lock(_mutex);
  return static_cast<double>(_renderedFrames) / MixRate;
}

}  // namespace Engine
