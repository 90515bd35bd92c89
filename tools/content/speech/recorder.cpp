/*
 * Makes MP3 files of speech, either with all utterances in one file and the times of their tokens,
 * or with one file for each text. Both ways build their cache keys from `DescribeSynthesis` and
 * synthesise only when something is not in the cache. Joining counts the token times in samples of
 * the joined sound, and they hold for the MP3 too because its tag lets a decoder undo the
 * encoder's delay.
 */
#include "content/speech/recorder.h"

#include <fmt/core.h>

#include <cstring>

namespace Content {
namespace {

constexpr int KilobitsPerSecond = 48;
constexpr double OpeningSilenceSeconds = 0.25;
constexpr double SilenceSeconds = 0.1;
constexpr int SilenceSampleRate = 16000;

// `resize` fills up with zeros, and a fraction of a sample is dropped: 0.25 seconds at 16,000 Hz
// add 4,000 samples.
void AppendSilence(Audio& audio, double seconds) {
  audio.samples.resize(audio.samples.size() + static_cast<size_t>(seconds * audio.sampleRate));
}

// These are the ranges as they lie in memory. A change to `TimeRange` needs a new times key in
// `RecordTogether`, or old entries would be misread.
std::string PackTimes(const std::vector<TimeRange>& times) {
  return {reinterpret_cast<const char*>(times.data()), times.size() * sizeof(TimeRange)};
}

std::vector<TimeRange> UnpackTimes(const std::string& bytes) {
  std::vector<TimeRange> times(bytes.size() / sizeof(TimeRange));
  std::memcpy(times.data(), bytes.data(), times.size() * sizeof(TimeRange));
  return times;
}

}  // namespace

Recording Recorder::RecordTogether(Voice voice, const std::vector<Utterance>& utterances) const {
  std::string script;
  for (const Utterance& utterance : utterances) {
    // The pause is part of the script because it moves all that follows it, in the sound as well
    // as in the times.
    script += fmt::format("{}|{}\n", DescribeSynthesis(voice, utterance.text, _pronunciations),
                          utterance.pause);
  }
  const std::string soundKey = CacheKey({"narration 1", script});
  const std::string timesKey = CacheKey({"narration times 1", script});

  std::optional<std::string> sound = _cache.Find(soundKey);
  const std::optional<std::string> times = _cache.Find(timesKey);
  // The two entries are stored one after the other, so one may be there without its twin. Then
  // both are made again.
  if (sound && times) return {std::move(*sound), UnpackTimes(*times)};

  Recording recording = Join(voice, utterances);
  _cache.Store(soundKey, recording.mp3);
  _cache.Store(timesKey, PackTimes(recording.tokens));
  return recording;
}

Recording Recorder::Join(Voice voice, const std::vector<Utterance>& utterances) const {
  std::vector<std::string> texts;
  for (const Utterance& utterance : utterances) texts.push_back(utterance.text);
  const std::vector<Clip> clips = Synthesise(voice, texts, _pronunciations);

  Recording recording;
  // `at` throws if there are no utterances. The rate of the first clip serves for the whole
  // recording.
  Audio audio{clips.at(0).audio.sampleRate, {}};
  AppendSilence(audio, OpeningSilenceSeconds);
  for (size_t index = 0; index < clips.size(); ++index) {
    const Clip& clip = clips[index];
    // Taken from the sample count, so that the dropped fractions of the pauses do not add up.
    // Behind 4,000 samples at 16,000 Hz, a token from 0.04 to 0.5 lands at 0.29 to 0.75.
    const double offset = static_cast<double>(audio.samples.size()) / audio.sampleRate;
    for (const TimeRange& token : clip.tokens) {
      recording.tokens.push_back({offset + token.start, offset + token.end});
    }
    audio.samples.insert(audio.samples.end(), clip.audio.samples.begin(), clip.audio.samples.end());
    AppendSilence(audio, utterances[index].pause);
  }
  recording.mp3 = EncodeMp3(audio, KilobitsPerSecond);
  return recording;
}

std::vector<std::string> Recorder::RecordApart(Voice voice,
                                               const std::vector<std::string>& texts) const {
  // The key covers one text and not the batch, so a text is found again whatever it was recorded
  // with.
  const auto keyOf = [&](const std::string& text) {
    return CacheKey({"clip 1", DescribeSynthesis(voice, text, _pronunciations)});
  };

  std::vector<std::string> files(texts.size());
  // Both lists run in step. If only the second of three texts is cached, the places are 0 and 2,
  // and the second new clip goes to `files[2]`.
  std::vector<size_t> missingPlaces;
  std::vector<std::string> missingTexts;
  for (size_t index = 0; index < texts.size(); ++index) {
    if (std::optional<std::string> file = _cache.Find(keyOf(texts[index]))) {
      files[index] = std::move(*file);
    } else {
      missingPlaces.push_back(index);
      missingTexts.push_back(texts[index]);
    }
  }

  // With nothing missing this returns at once, and no synthesiser is started.
  const std::vector<Clip> clips = Synthesise(voice, missingTexts, _pronunciations);
  for (size_t index = 0; index < clips.size(); ++index) {
    std::string& file = files[missingPlaces[index]];
    file = EncodeMp3(clips[index].audio, KilobitsPerSecond);
    _cache.Store(keyOf(missingTexts[index]), file);
  }
  return files;
}

std::string Recorder::RecordSilence() const {
  Audio audio{SilenceSampleRate, {}};
  AppendSilence(audio, SilenceSeconds);
  // There is no text to describe here, so the cache goes by the samples themselves.
  return EncodeMp3(_cache, audio, KilobitsPerSecond);
}

}  // namespace Content
