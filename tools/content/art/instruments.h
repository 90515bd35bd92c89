#pragma once

#include <span>
#include <string_view>

namespace Content {

/// Adds one note to `samples`, which it fills from end to end. Every note rises from silence and
/// returns to it, so that no note clicks.
using Instrument = void (*)(std::span<float> samples, int sampleRate, double hertz, double gain);

/// "mallet", "bell", "keys", "pad" or "puff"; null for any other name.
Instrument FindInstrument(std::string_view name);

}  // namespace Content
