#include "engine/audio/audio_decoding.h"

#include <SDL_audio.h>
#include <SDL_rwops.h>

#include <limits>

#include "engine/audio/pcm_clip.h"

namespace Engine {
namespace {

constexpr int MinSampleRate = 1000;
constexpr int MaxSampleRate = 384000;

/// Converts `data` to floats of `channels` channels at its own rate; none when SDL cannot.
std::shared_ptr<AudioClip> ToPcmClip(const SDL_AudioSpec& spec, std::span<const Uint8> data) {
  const Uint8 channels = spec.channels == 1 ? 1 : 2;
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, channels, spec.freq),
      SDL_FreeAudioStream);
  if (!stream || SDL_AudioStreamPut(stream.get(), data.data(), static_cast<int>(data.size())) < 0) {
    return nullptr;
  }
  SDL_AudioStreamFlush(stream.get());
  const int size = SDL_AudioStreamAvailable(stream.get());
  std::vector<float> samples(static_cast<std::size_t>(size) / sizeof(float));
  if (SDL_AudioStreamGet(stream.get(), samples.data(), size) != size) {
    return nullptr;
  }
  return std::make_shared<PcmClip>(spec.freq, channels, std::move(samples));
}

}  // namespace

std::shared_ptr<AudioClip> DecodeAudio(std::string bytes) {
  return bytes.starts_with("RIFF") ? DecodeWav(bytes) : DecodeMp3(std::move(bytes));
}

std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes) {
  // One byte of a sample can become the four of a float, and SDL counts bytes in an int.
  if (bytes.size() > std::numeric_limits<int>::max() / sizeof(float)) {
    return nullptr;
  }
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 size = 0;
  SDL_RWops* input = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!SDL_LoadWAV_RW(input, SDL_TRUE, &spec, &data, &size)) {
    return nullptr;
  }
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);
  if (spec.freq < MinSampleRate || spec.freq > MaxSampleRate) {
    return nullptr;
  }
  return ToPcmClip(spec, {data, size});
}

}  // namespace Engine
