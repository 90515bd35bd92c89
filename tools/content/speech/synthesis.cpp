/*
 * Turns texts into clips of speech with a time range for each token. `Synthesise` collects the
 * pronunciations, runs the voice's program once for all texts, and then reads, cuts and levels one
 * clip after another. Cutting relies on the check in `ReadClip` that there is at least one token,
 * and levelling comes last so that it measures only the sound that is kept. `DescribeSynthesis`
 * names the inputs of a clip for cache keys, so its leading number has to change when the
 * processing here does.
 */
#include "content/speech/synthesis.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>

#include "content/core/files.h"
#include "content/core/process.h"
#include "content/core/source_text.h"

// Both synthesisers run as programs of their own, in a scratch folder. For text number N each
// writes the 16-bit samples to "N.raw" and the timing to "N.times": the sample rate, then one line
// a sound with the number of its token (from 1; 0 for a pause) and the second at which it ends.

namespace Content {
namespace {

namespace fs = std::filesystem;

// At these paces, and with a pause after each sentence, both voices read 130 words a minute.
constexpr std::string_view LessaSpeed = "0.73";
// Both paces are text because they go unchanged into the script or the command line, and into the
// cache key.
constexpr std::string_view TovinStretch = "1.25";

constexpr double LeadInSeconds = 0.04;
constexpr double TailSeconds = 0.06;
// Shorter than the lead-in and the tail, so that the fades normally end before the first word and
// begin after the last.
constexpr double FadeSeconds = 0.015;
constexpr double Loudness = 0.09;  // The root mean square of a clip's samples.
constexpr double HighestPeak = 0.9;

// Needs `speed` to be set before it. `speak` numbers the tokens from 1, saves the samples, and
// writes for each sound the number of the token above it. A pause hangs below no token, and
// Festival then answers 0.
constexpr std::string_view FestivalPrologue = R"scheme(
(voice_cmu_us_slt_arctic_hts)
(set! hts_engine_params (append hts_engine_params (list (list "-r" speed))))

;; The dictionary wins over an added word whenever it knows the word's part of speech.
(set! added-words nil)
(lex.set.pre_hooks
  (list (lambda (word part) (list word (if (member_string word added-words) nil part)))))
(define (add-word word sounds)
  (set! added-words (cons word added-words))
  (lex.add.entry (list word nil (lex.syllabify.phstress sounds))))

(define (speak name text)
  (let ((utt (utt.synth (eval (list 'Utterance 'Text text))))
        (times (fopen (string-append name ".times") "w"))
        (token nil)
        (place 0))
    (set! token (utt.relation.first utt 'Token))
    (while token
      (set! place (+ place 1))
      (item.set_feat token "place" place)
      (set! token (item.next token)))
    (utt.save.wave utt (string-append name ".raw") 'raw)
    (format times "%d\n" (cadr (assoc 'sample_rate (wave.info (utt.wave utt)))))
    (mapcar
      (lambda (sound)
        (format times "%s %f\n"
          (item.feat sound "R:SylStructure.parent.parent.R:Token.parent.place")
          (item.feat sound "end")))
      (utt.relation.items utt 'Segment))
    (fclose times)))
)scheme";

// Festival works through the script from top to bottom, so the words are added before the first
// text is spoken.
void RunFestival(const std::vector<std::string>& texts, const Pronunciations::Entries& entries,
                 const fs::path& folder) {
  std::string script = fmt::format("(set! speed {}){}", LessaSpeed, FestivalPrologue);
  for (const auto& [word, sounds] : entries) {
    script += fmt::format("(add-word \"{}\" '({}))\n", word, sounds);
  }
  for (size_t index = 0; index < texts.size(); ++index) {
    // The text stands between double quotes as it is, so it must not hold any itself. The index
    // becomes the name of the output files.
    script += fmt::format("(speak \"{}\" \"{}\")\n", index, texts[index]);
  }
  WriteFile(folder / "speak.scm", script);
  RunProgram({"festival", "-b", "speak.scm"}, folder);
}

void RunFlite(const std::vector<std::string>& texts, const Pronunciations::Entries& entries,
              const fs::path& folder) {
  std::string words;
  for (const auto& [word, sounds] : entries) words += fmt::format("{} : {}\n", word, sounds);
  WriteFile(folder / "words.txt", words);
  // One text to a line, so no text may hold a line break.
  WriteFile(folder / "texts.txt", fmt::format("{}\n", fmt::join(texts, "\n")));
  // The speaker program stands beside the running executable, so it is found from any working
  // folder.
  const fs::path speaker = fs::read_symlink("/proc/self/exe").replace_filename("flite_speaker");
  RunProgram({speaker.string(), std::string(TovinStretch), "words.txt", "texts.txt"}, folder);
}

std::vector<float> ReadSamples(const fs::path& file) {
  const std::string bytes = ReadFile(file);
  std::vector<int16_t> raw(bytes.size() / sizeof(int16_t));
  std::memcpy(raw.data(), bytes.data(), raw.size() * sizeof(int16_t));
  std::vector<float> samples(raw.size());
  // -32768 becomes -1, 16384 becomes 0.5, and the highest value, 32767, stays just below 1.
  std::ranges::transform(raw, samples.begin(), [](int16_t sample) { return sample / 32768.0f; });
  return samples;
}

Clip ReadClip(const fs::path& folder, size_t index, const std::string& text) {
  Clip clip;
  clip.audio.samples = ReadSamples(folder / fmt::format("{}.raw", index));
  // Every token begins as 0 to 0, which means that no sound of it has been read yet.
  clip.tokens.resize(SplitWords(text).size());

  std::istringstream times(ReadFile(folder / fmt::format("{}.times", index)));
  times >> clip.audio.sampleRate;
  size_t place = 0;
  // A sound starts where the one before it ended. The lines "0 0.2", "1 0.3", "1 0.5", "0 0.6" and
  // "2 0.9" give token 1 the range 0.2 to 0.5 and token 2 the range 0.6 to 0.9. A pause is
  // skipped, yet the step of the loop still moves the start past it.
  for (TimeRange sound; times >> place >> sound.end; sound.start = sound.end) {
    if (place == 0) continue;
    // `at` throws if the program counted more tokens than `SplitWords` found.
    TimeRange& token = clip.tokens.at(place - 1);
    if (token.end == 0) token.start = sound.start;
    token.end = sound.end;
  }
  const auto isSilent = [](const TimeRange& token) { return token.end <= token.start; };
  // A token without a sound is still 0 to 0 and is caught here. A text without tokens fails too,
  // so `CutAroundSpeech` may use `front` and `back`.
  if (clip.tokens.empty() || std::ranges::any_of(clip.tokens, isSilent)) {
    throw std::runtime_error(fmt::format("a word of \"{}\" was not spoken", text));
  }
  return clip;
}

void CutAroundSpeech(Clip& clip) {
  std::vector<float>& samples = clip.audio.samples;
  const double rate = clip.audio.sampleRate;
  // Times before the start give 0, and times past the end give the current number of samples.
  const auto sampleAt = [&](double seconds) {
    return std::min(static_cast<size_t>(std::max(0.0, seconds) * rate), samples.size());
  };
  // Both cuts are counted from the old start, so the end goes first and the beginning after it.
  // Speech from 0.2 to 1.0 seconds keeps the stretch from 0.16 to 1.06.
  const size_t first = sampleAt(clip.tokens.front().start - LeadInSeconds);
  samples.resize(sampleAt(clip.tokens.back().end + TailSeconds));
  samples.erase(samples.begin(), samples.begin() + static_cast<ptrdiff_t>(first));
  for (TimeRange& token : clip.tokens) {
    // Moved by what was really cut. If speech starts at 0.03 seconds, `first` is 0 and the times
    // stay as they are.
    token.start -= static_cast<double>(first) / rate;
    token.end -= static_cast<double>(first) / rate;
  }

  // At 16,000 Hz this is 240 samples. The outermost one at each end gets a gain of 0 and the one
  // at index 120 gets 0.5, so the clip starts and stops without a click.
  const size_t fade = sampleAt(FadeSeconds);
  for (size_t index = 0; index < fade; ++index) {
    const float gain = static_cast<float>(index) / static_cast<float>(fade);
    samples[index] *= gain;
    samples[samples.size() - 1 - index] *= gain;
  }
}

void Level(std::vector<float>& samples) {
  double energy = 0;
  double peak = 0;
  for (double sample : samples) {
    energy += sample * sample;
    peak = std::max(peak, std::abs(sample));
  }
  // Silence would mean a division by zero below. An empty clip leaves here too.
  if (peak == 0) return;
  const double loudness = std::sqrt(energy / static_cast<double>(samples.size()));
  // The smaller gain wins. A clip with a loudness of 0.03 and a peak of 0.6 could take 3 or 1.5;
  // it gets 1.5 and stays quieter than the rest, but its peak keeps to 0.9.
  const auto gain = static_cast<float>(std::min(Loudness / loudness, HighestPeak / peak));
  for (float& sample : samples) sample *= gain;
}

}  // namespace

std::vector<Clip> Synthesise(Voice voice, const std::vector<std::string>& texts,
                             const Pronunciations& pronunciations) {
  if (texts.empty()) return {};
  Pronunciations::Entries entries;
  // `merge` leaves out words that are already there. Nothing is lost, since equal words come from
  // the same table with the same sounds.
  for (const std::string& text : texts) entries.merge(pronunciations.For(text));

  // Holds the input and output of the program, so it has to outlive the reading of the clips.
  const ScratchFolder scratch;
  if (voice == Voice::Lessa) {
    RunFestival(texts, entries, scratch.Path());
  } else {
    RunFlite(texts, entries, scratch.Path());
  }

  std::vector<Clip> clips;
  for (size_t index = 0; index < texts.size(); ++index) {
    Clip& clip = clips.emplace_back(ReadClip(scratch.Path(), index, texts[index]));
    CutAroundSpeech(clip);
    Level(clip.audio.samples);
  }
  return clips;
}

std::string DescribeSynthesis(Voice voice, const std::string& text,
                              const Pronunciations& pronunciations) {
  std::string description = fmt::format("synthesis 2|{}|{}|{}", NameOf(voice),
                                        voice == Voice::Lessa ? LessaSpeed : TovinStretch, text);
  // Only the entries for this text are added, so a corrected word renews just the clips that speak
  // it. An example is "synthesis 2|Lessa|0.73|we live here|live=l ih1 v".
  for (const auto& [word, sounds] : pronunciations.For(text)) {
    description += fmt::format("|{}={}", word, sounds);
  }
  return description;
}

}  // namespace Content
