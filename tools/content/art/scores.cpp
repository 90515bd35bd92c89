/*
 * Plays text scores into samples and writes them as MP3 assets. A heading line starts a
 * Performance, each following line mixes its notes into that performance's growing buffer, and
 * finishing it scales the whole to the peak asked for. Levels within a score are therefore
 * relative to one another, and the heading alone sets how loud the result is.
 */
#include "content/art/scores.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "content/art/instruments.h"
#include "content/core/files.h"

namespace Content {
namespace {

constexpr int SampleRate = 44100;
constexpr int KilobitsPerSecond = 96;
constexpr double LongestScoreSeconds = 300;

double Hertz(std::string_view pitch, const SourceLocation& where) {
  // A letter's position is its number of semitones above C, with dots for the black keys. "A4"
  // gives 4 * 12 + 9 = 57 and so 440 Hz; "F#5" gives 60 + 5 + 1 = 66, nine semitones higher, about
  // 740 Hz.
  constexpr std::string_view Scale = "C.D.EF.G.A.B";
  constexpr double SemitonesUpToA4 = 57;
  // The size check covers the read of the second character below. A dot has to be refused by hand,
  // because the search would find it in the scale.
  const size_t letter = pitch.size() < 2 || pitch[0] == '.' ? Scale.npos : Scale.find(pitch[0]);
  if (letter == Scale.npos) throw SourceError(where, fmt::format("\"{}\" is not a pitch", pitch));
  const size_t sharps = pitch[1] == '#' ? 1 : 0;
  const double octave = ParseNumber(pitch.substr(1 + sharps), where);
  const double semitones = octave * 12 + static_cast<double>(letter + sharps);
  return 440 * std::exp2((semitones - SemitonesUpToA4) / 12);
}

/// Mixes the lines of one score.
class Performance {
 public:
  explicit Performance(const SourceLine& heading) : _where(heading.where) {
    const std::vector<std::string> words = SplitWords(heading.text);
    if (words.size() != 4 || words[0] != "sound") {
      throw SourceError(_where, "expected \"sound PATH TEMPO PEAK\"");
    }
    _assetPath = words[1];
    _secondsPerBeat = 60 / ParseNumber(words[2], _where);
    // The sign is ignored, so "6" and "-6" both give a peak of about 0.5.
    _peak = std::pow(10, -std::abs(ParseNumber(words[3], _where)) / 20);
  }

  // In "keys 2 0.5 0.3 C4 - E4+G4", C4 sounds on beat 2, the rest takes beat 2.5, and E4 and G4
  // sound together on beat 3.
  void Play(const SourceLine& line) {
    constexpr size_t FirstPitch = 4;
    const std::vector<std::string> words = SplitWords(line.text);
    const Instrument instrument = FindInstrument(words[0]);
    if (instrument == nullptr || words.size() <= FirstPitch) {
      throw SourceError(line.where, "expected \"INSTRUMENT BEAT LENGTH GAIN PITCH...\"");
    }
    double beat = ParseNumber(words[1], line.where);
    const double length = ParseNumber(words[2], line.where);
    const double gain = ParseNumber(words[3], line.where);
    for (size_t i = FirstPitch; i < words.size(); ++i, beat += length) {
      if (words[i] == "-") continue;
      for (const std::string& pitch : Split(words[i], '+')) {
        // The span is used at once and not kept, since the next call may grow the buffer and move
        // it.
        instrument(Stretch(beat, length, line.where), SampleRate, Hertz(pitch, line.where), gain);
      }
    }
  }

  PlayedScore Finish() && {
    float loudest = 0;
    for (const float sample : _samples) loudest = std::max(loudest, std::abs(sample));
    // Also keeps the scaling below from dividing by zero.
    if (loudest == 0) throw SourceError(_where, "this score is silent");
    for (float& sample : _samples) sample *= static_cast<float>(_peak) / loudest;
    return {std::move(_assetPath), {SampleRate, std::move(_samples)}};
  }

 private:
  /// The samples of these beats. The score grows to hold them.
  std::span<float> Stretch(double beat, double length, const SourceLocation& where) {
    const double start = beat * _secondsPerBeat;
    const double end = (beat + length) * _secondsPerBeat;
    // Written as a negated whole so that a NaN, for which every comparison is false, is refused
    // too.
    if (!(start >= 0 && start < end && end <= LongestScoreSeconds)) {
      throw SourceError(where, fmt::format("a note must lie within {} s", LongestScoreSeconds));
    }
    // Both ends are rounded from the start of the score, so a note begins on the very sample where
    // the one before it ended, and rounding errors do not add up. At 120 beats a minute, beat 1
    // with length 1 covers samples 22050 up to 44100.
    const auto first = static_cast<size_t>(std::lround(start * SampleRate));
    const auto last = static_cast<size_t>(std::lround(end * SampleRate));
    _samples.resize(std::max(_samples.size(), last));
    return std::span(_samples).subspan(first, last - first);
  }

  SourceLocation _where;
  std::string _assetPath;
  double _secondsPerBeat = 0;
  double _peak = 0;
  std::vector<float> _samples;
};

}  // namespace

std::vector<PlayedScore> PlayScores(const std::vector<SourceLine>& lines) {
  std::vector<PlayedScore> scores;
  for (auto line = lines.begin(); line != lines.end();) {
    // The first line is taken as a heading whatever it says, so a table that opens with a note
    // fails in the constructor.
    Performance performance(*line++);
    while (line != lines.end() && !line->text.starts_with("sound ")) performance.Play(*line++);
    scores.push_back(std::move(performance).Finish());
  }
  return scores;
}

void AddScores(Compiler& compiler) {
  for (const std::filesystem::path& path : ListFiles(compiler.sources / "sounds", ".txt")) {
    compiler.jobs.Add({path}, [&compiler, path] {
      for (const PlayedScore& score : PlayScores(ReadTable(path))) {
        compiler.output.Write(Asset::Builtin(score.assetPath),
                              EncodeMp3(compiler.cache, score.audio, KilobitsPerSecond));
      }
    });
  }
}

}  // namespace Content
