#pragma once

#include <string>
#include <vector>

#include "content/core/cache.h"
#include "content/speech/synthesis.h"

namespace Content {

/// One sentence of a recording, and the silence after it in seconds.
struct Utterance {
  std::string text;
  double pause = 0;
};

/// An MP3 file, with the place in it of every token of every utterance, in order.
struct Recording {
  std::string mp3;
  std::vector<TimeRange> tokens;
};

/// Makes MP3 files of speech, or takes them from the cache. Jobs may record at the same time.
/// Texts are as `Synthesise` takes them.
class Recorder {
 public:
  Recorder(Cache cache, Pronunciations pronunciations)
      : _cache(std::move(cache)), _pronunciations(std::move(pronunciations)) {}

  /// The utterances one after another, behind a short silence.
  Recording RecordTogether(Voice voice, const std::vector<Utterance>& utterances) const;

  /// One file for each text, with no silence to wait through at either end.
  std::vector<std::string> RecordApart(Voice voice, const std::vector<std::string>& texts) const;

  /// A moment of silence.
  std::string RecordSilence() const;

 private:
  Recording Join(Voice voice, const std::vector<Utterance>& utterances) const;

  Cache _cache;
  Pronunciations _pronunciations;
};

}  // namespace Content
