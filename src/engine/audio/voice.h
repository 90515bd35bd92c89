#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Engine {

/// Everything is mixed as interleaved stereo floats at this rate.
inline constexpr int MixRate = 44100;
inline constexpr std::size_t MixChannels = 2;

/// The part of a clip that one playback covers, in seconds of the clip.
struct PlayRange {
  double From = 0;
  /// Nothing from here on is heard.
  double To = std::numeric_limits<double>::infinity();
  /// Whether the clip repeats from its beginning whenever it ends.
  bool Loop = false;
};

/// One playback of a clip, converted to the mixer's format. Made on the main thread and then
/// mixed on the audio thread; only `SetVolume` may be called from both.
///
/// The voice resamples by itself because SDL's stream converter loses its phase between blocks,
/// so that a long narration would drift away from its time codes.
class Voice {
 public:
  Voice(const AudioClip& clip, PlayRange range, float volume);

  void SetVolume(float volume) { _volume = volume; }

  /// Adds the voice's next frames to `output`; nothing once the range has ended.
  void MixInto(std::span<float> output);

 private:
  using Frame = std::array<float, MixChannels>;

  void Advance();
  Frame NextFrame();
  void Refill();

  std::unique_ptr<AudioReader> _reader;
  std::size_t _channels;
  bool _loop;
  std::int64_t _framesLeft = 0;
  std::vector<float> _block;
  std::size_t _blockNext = 0;

  /// The clip frames around the playing position, which lies between the second and the third.
  std::array<Frame, 4> _window{};
  /// The way from the second to the third frame, in steps of 1 / MixRate.
  int _phase = 0;
  int _sampleRate;

  std::atomic<float> _volume;
};

}  // namespace Engine
