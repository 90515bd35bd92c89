/*
 * Builds a whole WAV file in memory: a header, then the samples. The sizes in the header are
 * worked out from the sample count before anything is written.
 */
#include "resources/media/wav_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/numbers.h"

namespace Quendry {
namespace {

constexpr int SampleBytes = 2;
constexpr int PcmFormat = 1;
constexpr int FormatChunkBytes = 16;
/// The part of the header that follows the size of the RIFF chunk.
constexpr int HeaderRestBytes = 36;

// Writes the lowest byte first, whatever the machine's own order: 44100 in four bytes is 44 AC 00
// 00 in hexadecimal. Bytes beyond `size` are dropped.
void AppendLittleEndian(std::string& bytes, std::int64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::string EncodeWav(std::span<const float> samples, int sampleRate, int channels) {
  // `samples` already counts every channel. One second of mono at 44100 has 88200 bytes, which
  // makes the RIFF size 88236.
  const std::int64_t dataBytes = std::ssize(samples) * SampleBytes;
  const std::int64_t frameBytes = std::int64_t{channels} * SampleBytes;

  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, HeaderRestBytes + dataBytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, FormatChunkBytes, 4);
  AppendLittleEndian(bytes, PcmFormat, 2);
  AppendLittleEndian(bytes, channels, 2);
  AppendLittleEndian(bytes, sampleRate, 4);
  AppendLittleEndian(bytes, sampleRate * frameBytes, 4);
  AppendLittleEndian(bytes, frameBytes, 2);
  AppendLittleEndian(bytes, std::int64_t{SampleBytes} * 8, 2);
  bytes += "data";
  AppendLittleEndian(bytes, dataBytes, 4);
  for (const float sample : samples) {
    // Without the limit, a louder sample would wrap around in its two bytes. 0.5 becomes 16383,
    // and -1 becomes -32767.
    const double scaled = std::clamp(sample, -1.0F, 1.0F) * std::numeric_limits<int16_t>::max();
    AppendLittleEndian(bytes, ToInt(scaled), SampleBytes);
  }
  return bytes;
}

}  // namespace Quendry
