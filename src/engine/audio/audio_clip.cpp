/*
 * Works out a clip's length and opening samples from the rate, channel count and reader that the
 * concrete clip supplies.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

namespace Engine {

double AudioClip::Length() const {
  return SampleRate() > 0 ? static_cast<double>(Frames()) / SampleRate() : 0;
}

std::vector<float> AudioClip::Samples(std::int64_t frames) const {
  const auto channels = static_cast<std::size_t>(Channels());
  const auto wanted = static_cast<std::size_t>(std::clamp<std::int64_t>(frames, 0, Frames()));
  std::vector<float> samples(wanted * channels);
  // Read counts frames, not floats: 90 stereo frames leave 180 samples.
  samples.resize(OpenReader()->Read(samples) * channels);
  return samples;
}

}  // namespace Engine
