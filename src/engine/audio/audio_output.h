#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/mixer.h"

namespace Engine {

/// The sound card, with the mixer that feeds it. One is open at a time, and sources that start
/// while it is are heard through it. Without one, sources play silently on the frame clock.
class AudioOutput {
 public:
  /// Opens the system's default device for as long as the result is held. Gives null when there
  /// is none, which is no error.
  static std::shared_ptr<AudioOutput> Open();

  /// The open device, or null.
  static std::shared_ptr<AudioOutput> Current();

  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput();

  Mixer& GetMixer() { return _mixer; }

  /// The time on the mixer's timeline that is leaving the speaker now, in seconds. It never goes
  /// back, and it goes on when the device stalls, so that nobody waits for a sound for ever.
  double HeardTime();

 private:
  using SteadyClock = std::chrono::steady_clock;

  AudioOutput() = default;

  static void FillBuffer(void* output, std::uint8_t* buffer, int size);

  Mixer _mixer;
  std::uint32_t _device = 0;
  double _bufferSeconds = 0;
  double _heardTime = 0;

  std::mutex _mutex;
  /// When the device last asked for a buffer, and where on the timeline that buffer begins.
  SteadyClock::time_point _filledAt = SteadyClock::now();
  double _filledFrom = 0;
};

}  // namespace Engine
