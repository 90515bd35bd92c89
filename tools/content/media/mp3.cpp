/*
 * Encodes one channel of float samples into an MP3 held in memory, with LAME. All samples go in by
 * one call, the flush brings out what the encoder held back, and only then is the tag written over
 * the first frame, because it describes the finished stream. The overload with a cache calls the
 * plain one when it finds no entry.
 */
#include "content/media/mp3.h"

#include <fmt/core.h>
#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace Content {
namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

/// What LAME asks to be left free for the frames that it holds back.
constexpr size_t FlushRoom = 7200;

Encoder MakeEncoder(int sampleRate, int kilobitsPerSecond) {
  // Setting up an encoder fills tables that all encoders share.
  static std::mutex setUp;
  const std::lock_guard lock(setUp);

  Encoder encoder(lame_init(), lame_close);
  lame_set_num_channels(encoder.get(), 1);
  lame_set_mode(encoder.get(), MONO);
  lame_set_in_samplerate(encoder.get(), sampleRate);
  lame_set_out_samplerate(encoder.get(), sampleRate);
  lame_set_brate(encoder.get(), kilobitsPerSecond);
  lame_set_quality(encoder.get(), 5);
  if (lame_init_params(encoder.get()) < 0) {
    throw std::runtime_error(fmt::format("MP3 cannot hold {} samples a second", sampleRate));
  }
  return encoder;
}

// LAME reports a failure as a negative number in place of a byte count.
size_t CheckedLength(int length) {
  if (length < 0) throw std::runtime_error(fmt::format("the MP3 encoder failed with {}", length));
  return static_cast<size_t>(length);
}

}  // namespace

std::string EncodeMp3(const Audio& audio, int kilobitsPerSecond) {
  const Encoder encoder = MakeEncoder(audio.sampleRate, kilobitsPerSecond);
  // 16,000 samples get 32,000 + 14,400 = 46,400 bytes. The encoding call may fill 39,200 of them,
  // so the flush still has its 7,200.
  std::string file(audio.samples.size() * 2 + 2 * FlushRoom, '\0');
  auto* bytes = reinterpret_cast<unsigned char*>(file.data());

  size_t length = CheckedLength(lame_encode_buffer_ieee_float(
      encoder.get(), audio.samples.data(), nullptr, static_cast<int>(audio.samples.size()), bytes,
      static_cast<int>(file.size() - FlushRoom)));
  length += CheckedLength(lame_encode_flush(encoder.get(), bytes + length, FlushRoom));

  // The encoder left the first frame empty for the tag.
  if (lame_get_lametag_frame(encoder.get(), bytes, length) == 0) {
    throw std::runtime_error(fmt::format("{} kbit/s leave no room for the tag at {} Hz",
                                         kilobitsPerSecond, audio.sampleRate));
  }
  // The buffer was made larger than needed, so the unused zeros at its end are cut off.
  file.resize(length);
  return file;
}

std::string EncodeMp3(const Cache& cache, const Audio& audio, int kilobitsPerSecond) {
  const std::string recipe = fmt::format("mp3 1, LAME {}, {}, {}", get_lame_version(),
                                         audio.sampleRate, kilobitsPerSecond);
  // The raw bytes of the samples are part of the key, so a change in a single sample makes a new
  // entry.
  const std::string_view samples(reinterpret_cast<const char*>(audio.samples.data()),
                                 audio.samples.size() * sizeof(float));
  return cache.Get(CacheKey({recipe, samples}),
                   [&] { return EncodeMp3(audio, kilobitsPerSecond); });
}

}  // namespace Content
