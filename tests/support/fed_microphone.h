/*
 * Stands in for the system's microphones, registering itself on construction and withdrawing on
 * destruction. Streams opened from it compute their samples from the frame clock, so a test gets
 * them by stepping frames.
 */
#pragma once

#include "base/clock.h"
#include "engine/audio/microphone.h"

namespace Testing {

/// For as long as it exists, the system has this one microphone. It delivers a constant level, at
/// the pace of the frame clock.
class FedMicrophone : public Engine::Microphones {
 public:
  explicit FedMicrophone(float level = 0.25F, Engine::RateRange rates = {})
      : _level(level), _rates(rates) {
    SetCurrent(this);
  }
  // The registered address is that of this very object, so it must not be copied.
  FedMicrophone(const FedMicrophone&) = delete;
  FedMicrophone& operator=(const FedMicrophone&) = delete;
  ~FedMicrophone() override { SetCurrent(nullptr); }

  std::vector<std::string> Devices() override { return {"Fed microphone"}; }
  Engine::RateRange Rates(const Device&) override { return _rates; }
  std::unique_ptr<Engine::MicrophoneStream> Open(const Device&, int sampleRate) override {
    return std::make_unique<Stream>(_level, sampleRate);
  }

 private:
  class Stream : public Engine::MicrophoneStream {
   public:
    Stream(float level, int sampleRate) : _level(level), _sampleRate(sampleRate) {}

    std::vector<float> Take() override {
      // Counts from the opening and not from the last call, so rounding never adds up. At 22050 a
      // second, 0.01 seconds give 220 samples and the next 0.01 give 221, together 441.
      const std::int64_t due = (Base::Clock::FrameTime() - _openedAt).Ticks() * _sampleRate /
                               Base::TimeSpan::kTicksPerSecond;
      return std::vector<float>(static_cast<size_t>(due - std::exchange(_delivered, due)), _level);
    }

   private:
    float _level;
    int _sampleRate;
    Base::TimeSpan _openedAt = Base::Clock::FrameTime();
    std::int64_t _delivered = 0;
  };

  float _level;
  Engine::RateRange _rates;
};

}  // namespace Testing
