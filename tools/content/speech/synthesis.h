#pragma once

#include <string>
#include <vector>

#include "content/media/mp3.h"
#include "content/speech/pronunciations.h"
#include "content/speech/voice.h"

namespace Content {

/// A stretch of a sound, in seconds.
struct TimeRange {
  double start = 0;
  double end = 0;
};

/// One spoken text, with a range for each of its blank-separated tokens.
struct Clip {
  Audio audio;
  std::vector<TimeRange> tokens;
};

/// Speaks each text by itself, all in one run of the voice's synthesiser. The texts hold only
/// lower-case letters, apostrophes and punctuation. Every clip is brought to the same loudness and
/// cut close around its speech, and does not depend on the texts that were spoken with it.
std::vector<Clip> Synthesise(Voice voice, const std::vector<std::string>& texts,
                             const Pronunciations& pronunciations);

/// Everything that the clip of `text` depends on, for cache keys.
std::string DescribeSynthesis(Voice voice, const std::string& text,
                              const Pronunciations& pronunciations);

}  // namespace Content
