/*
 * Captures mono float sound through SDL's queue. An opened device is wrapped in a stream that
 * starts it, drains what has queued up at each `Take`, and closes it on destruction. Without an
 * open `AudioOutput` the SDL side lists no devices and opens none.
 */
#include "engine/audio/microphone.h"

#include <SDL.h>

#include "engine/audio/audio_output.h"

namespace Engine {
namespace {

constexpr Uint16 BufferFrames = 1024;

class SdlMicrophoneStream : public MicrophoneStream {
 public:
  explicit SdlMicrophoneStream(SDL_AudioDeviceID device) : _device(device) {
    // SDL opens a device paused, so nothing is captured before this call.
    SDL_PauseAudioDevice(_device, SDL_FALSE);
  }
  SdlMicrophoneStream(const SdlMicrophoneStream&) = delete;
  SdlMicrophoneStream& operator=(const SdlMicrophoneStream&) = delete;
  // The body runs before the members are destroyed, so the device closes while `_soundCard` still
  // holds the output.
  ~SdlMicrophoneStream() override { SDL_CloseAudioDevice(_device); }

  std::vector<float> Take() override {
    std::vector<float> samples(SDL_GetQueuedAudioSize(_device) / sizeof(float));
    const auto size = static_cast<Uint32>(samples.size() * sizeof(float));
    // The dequeued byte count decides the final size. Samples that arrive after the size was asked
    // stay queued for the next `Take`.
    samples.resize(SDL_DequeueAudio(_device, samples.data(), size) / sizeof(float));
    return samples;
  }

 private:
  /// Keeps SDL's audio running.
  std::shared_ptr<AudioOutput> _soundCard = AudioOutput::Current();
  SDL_AudioDeviceID _device;
};

class SdlMicrophones : public Microphones {
 public:
  std::vector<std::string> Devices() override {
    std::vector<std::string> names;
    const int count = AudioOutput::Current() ? SDL_GetNumAudioDevices(SDL_TRUE) : 0;
    for (int i = 0; i < count; ++i) {
      // SDL may give null for a name, from which no string can be made.
      if (const char* name = SDL_GetAudioDeviceName(i, SDL_TRUE)) names.emplace_back(name);
    }
    return names;
  }

  /// SDL converts from whatever the device delivers.
  RateRange Rates(const Device&) override { return {}; }

  std::unique_ptr<MicrophoneStream> Open(const Device& device, int sampleRate) override {
    if (!AudioOutput::Current()) return nullptr;
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = BufferFrames;
    // With no callback set, SDL queues the samples for `Take`. Allowing no changes makes it
    // convert to the wanted format.
    const SDL_AudioDeviceID opened =
        SDL_OpenAudioDevice(device ? device->c_str() : nullptr, SDL_TRUE, &wanted, nullptr, 0);
    return opened != 0 ? std::make_unique<SdlMicrophoneStream>(opened) : nullptr;
  }
};

Microphones*& Substitute() {
  static Microphones* substitute = nullptr;
  return substitute;
}

}  // namespace

Microphones& Microphones::Current() {
  static SdlMicrophones soundCard;
  return Substitute() ? *Substitute() : soundCard;
}

void Microphones::SetCurrent(Microphones* microphones) {
  Substitute() = microphones;
}

}  // namespace Engine
