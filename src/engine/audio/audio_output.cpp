#include "engine/audio/audio_output.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {
namespace {

/// About 12 ms: short enough for a word's highlight, long enough for a busy machine.
constexpr Uint16 BufferFrames = 512;

/// A device that has asked for nothing this long is taken to have stalled.
constexpr double StallSeconds = 1;

std::weak_ptr<AudioOutput>& OpenOutput() {
  static std::weak_ptr<AudioOutput> output;
  return output;
}

}  // namespace

std::shared_ptr<AudioOutput> AudioOutput::Open() {
  if (auto current = Current()) return current;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;

  const std::shared_ptr<AudioOutput> output(new AudioOutput);
  SDL_AudioSpec wanted{};
  wanted.freq = MixRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = MixChannels;
  wanted.samples = BufferFrames;
  wanted.callback = FillBuffer;
  wanted.userdata = output.get();
  SDL_AudioSpec granted{};
  output->_device =
      SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, &granted, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (output->_device == 0) return nullptr;

  output->_bufferSeconds = static_cast<double>(granted.samples) / MixRate;
  SDL_PauseAudioDevice(output->_device, SDL_FALSE);
  OpenOutput() = output;
  return output;
}

std::shared_ptr<AudioOutput> AudioOutput::Current() {
  return OpenOutput().lock();
}

AudioOutput::~AudioOutput() {
  if (_device != 0) SDL_CloseAudioDevice(_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double AudioOutput::HeardTime() {
  const std::scoped_lock lock(_mutex);
  const double elapsed = std::chrono::duration<double>(SteadyClock::now() - _filledAt).count();
  const double played = std::min(elapsed, _bufferSeconds) + std::max(elapsed - StallSeconds, 0.0);
  // The device asks for a buffer when it begins to play the one before.
  _heardTime = std::max(_heardTime, _filledFrom - _bufferSeconds + played);
  if (elapsed > StallSeconds) _mixer.SkipTo(_heardTime);
  return _heardTime;
}

void AudioOutput::FillBuffer(void* output, std::uint8_t* buffer, int size) {
  auto& self = *static_cast<AudioOutput*>(output);
  {
    const std::scoped_lock lock(self._mutex);
    self._filledAt = SteadyClock::now();
    self._filledFrom = self._mixer.RenderedTime();
  }
  const std::size_t samples = static_cast<std::size_t>(size) / sizeof(float);
  self._mixer.Render({reinterpret_cast<float*>(buffer), samples});
}

}  // namespace Engine
