#include "content/art/instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <initializer_list>
#include <map>
#include <numbers>
#include <random>

namespace Content {
namespace {

constexpr double FullTurn = 2 * std::numbers::pi;

/// One sine of a tone.
struct Partial {
  double ratio;  ///< To the note's pitch.
  double level;
  double decay;  ///< Over the note's length it falls to e to the power of minus this.
};

/// How a note begins and ends, each as a share of its length.
struct Envelope {
  double attack;
  double release;

  double At(size_t index, size_t count) const {
    const double position = static_cast<double>(index) / static_cast<double>(count);
    const double ramp = std::min({position / attack, (1 - position) / release, 1.0});
    return ramp * ramp * (3 - 2 * ramp);
  }
};

Envelope Struck(std::span<float> samples, int sampleRate, double attackSeconds) {
  return {attackSeconds * sampleRate / static_cast<double>(samples.size()), 0.3};
}

void AddTone(std::span<float> samples, int sampleRate, double hertz, double gain, Envelope envelope,
             std::initializer_list<Partial> partials) {
  for (const Partial& partial : partials) {
    const double frequency = hertz * partial.ratio;
    if (frequency * 2 >= sampleRate) continue;
    const std::complex<double> step =
        std::polar(std::exp(-partial.decay / static_cast<double>(samples.size())),
                   FullTurn * frequency / sampleRate);
    std::complex<double> wave = gain * partial.level;
    for (size_t i = 0; i < samples.size(); ++i, wave *= step) {
      samples[i] += static_cast<float>(wave.imag() * envelope.At(i, samples.size()));
    }
  }
}

/// A wooden bar under a soft mallet.
void Mallet(std::span<float> samples, int sampleRate, double hertz, double gain) {
  AddTone(samples, sampleRate, hertz, gain, Struck(samples, sampleRate, 0.004),
          {{1, 1, 4}, {4, 0.12, 14}});
}

void Bell(std::span<float> samples, int sampleRate, double hertz, double gain) {
  AddTone(samples, sampleRate, hertz, gain, Struck(samples, sampleRate, 0.006),
          {{1, 1, 4}, {2, 0.25, 6}, {3.01, 0.08, 9}, {4.2, 0.03, 14}});
}

/// A mellow electric piano.
void Keys(std::span<float> samples, int sampleRate, double hertz, double gain) {
  AddTone(samples, sampleRate, hertz, gain, Struck(samples, sampleRate, 0.015),
          {{1, 1, 2.5}, {2, 0.22, 4}, {3, 0.06, 6}});
}

/// A held tone that swells and fades, two voices a little apart.
void Pad(std::span<float> samples, int sampleRate, double hertz, double gain) {
  AddTone(samples, sampleRate, hertz, gain, {0.3, 0.4},
          {{1, 0.7, 0}, {1.003, 0.3, 0}, {2, 0.15, 0}});
}

/// A far-off pop: noise with everything above the pitch taken out.
void Puff(std::span<float> samples, int sampleRate, double hertz, double gain) {
  constexpr double Decay = 6;
  const double smoothing = 1 - std::exp(-FullTurn * hertz / sampleRate);
  const double makeUp = 1 / std::sqrt(smoothing);
  const Envelope envelope = Struck(samples, sampleRate, 0.006);
  std::minstd_rand noise(samples.size());
  double once = 0;
  double twice = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double white = 2 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
    once += smoothing * (white - once);
    twice += smoothing * (once - twice);
    const double fall =
        std::exp(-Decay * static_cast<double>(i) / static_cast<double>(samples.size()));
    samples[i] += static_cast<float>(twice * makeUp * gain * fall * envelope.At(i, samples.size()));
  }
}

}  // namespace

Instrument FindInstrument(std::string_view name) {
  static const std::map<std::string_view, Instrument> Instruments = {
      {"mallet", Mallet}, {"bell", Bell}, {"keys", Keys}, {"pad", Pad}, {"puff", Puff}};
  const auto found = Instruments.find(name);
  return found == Instruments.end() ? nullptr : found->second;
}

}  // namespace Content
