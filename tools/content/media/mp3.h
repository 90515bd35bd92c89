#pragma once

#include <string>
#include <vector>

#include "content/core/cache.h"

namespace Content {

/// One channel of sound, with samples from -1 to 1.
struct Audio {
  int sampleRate = 0;
  std::vector<float> samples;
};

/// The sound as an MP3 file of a constant bit rate. The file carries the encoder's tag, by which a
/// decoder gives back exactly as many samples as went in, none of them late. Throws when the bit
/// rate leaves no room for the tag: 48 is enough up to 32,000 samples a second, 64 up to 48,000.
std::string EncodeMp3(const Audio& audio, int kilobitsPerSecond);

/// The same, from the cache when these samples were encoded before.
std::string EncodeMp3(const Cache& cache, const Audio& audio, int kilobitsPerSecond);

}  // namespace Content
