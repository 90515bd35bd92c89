#pragma once

#include <span>
#include <string>

namespace Quendry {

/// The bytes of a 16-bit PCM WAV file of interleaved samples. A sample is limited to -1..1,
/// multiplied by 32767 and cut toward zero.
std::string EncodeWav(std::span<const float> samples, int sampleRate, int channels);

}  // namespace Quendry
