#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"

namespace Engine {

class AudioOutput;

/// Plays one clip at a time. Any number of sources sound together.
///
/// Times are seconds. With an open `AudioOutput` they follow what is being heard; without one the
/// source takes just as long, silently, on the frame clock. Main thread only.
class AudioSource {
 public:
  AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource();

  /// May be null. Setting it stops the source.
  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  void SetClip(std::shared_ptr<AudioClip> clip);

  /// From 0 to 1. A change is heard at once.
  double Volume() const { return _volume; }
  void SetVolume(double volume);

  /// Plays the range, cut to the clip, after `delay` of silence. Does nothing without a clip.
  void Play(PlayRange range = {}, double delay = 0);
  void Stop();

  /// Holds the position, and what is left of the delay. Does nothing unless it plays.
  void Pause();
  void Resume();

  /// True from `Play`, through the delay, until the range has been heard; false while paused.
  bool IsPlaying() const;

  /// The position in the clip. It rests at the end of a range that has been heard, and is 0 when
  /// stopped.
  double Time() const;

 private:
  enum class State { Stopped, Running, Paused };
  class FrameDemand;

  void Start(double delay);
  void Silence();
  double Now() const;
  /// While running and not looping, the seconds until the end of the range is heard, any delay
  /// before its start included.
  double TimeLeft() const;

  std::shared_ptr<AudioClip> _clip;
  double _volume = 1;
  State _state = State::Stopped;
  PlayRange _range;
  /// While running, the value of `Now` at which the start of the range is heard.
  double _startsAt = 0;
  /// While paused, the part of the delay that has not passed.
  double _delayLeft = 0;
  /// Exists while running.
  std::unique_ptr<FrameDemand> _frameDemand;
  /// Both null while nothing is being mixed.
  std::shared_ptr<AudioOutput> _output;
  std::shared_ptr<Voice> _voice;
};

}  // namespace Engine
