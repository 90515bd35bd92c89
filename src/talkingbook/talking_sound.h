#pragma once

#include <optional>

#include "base/routine.h"
#include "frame/events/handlers.h"
#include "talkingbook/document/time_code.h"
#include "ui/values/geometry.h"

namespace Quendry {

class Sound;
class SoundResource;
class TalkingText;
class Video;
class VideoResource;

/// Plays ranges of one narration, a recording or a video, each on behalf of a talking text. When it
/// is stopped, or given to another text, it has that text stop too.
class TalkingSound : public Object, public IPeriodical {
 public:
  ~TalkingSound() override;

  /// Without a recording it plays nothing. One from a content bundle starts to load now.
  void Init(View& view, Ref<SoundResource> resource = nullptr);
  void Init(View& view, const Ref<VideoResource>& video, const Rect& bounds,
            std::optional<int> z = {});

  /// Lets go of the recording or the video for good.
  void Dispose();

  /// `caller` may be empty. False when there is nothing to play from.
  bool Play(const Ref<TalkingText>& caller, const TimeCode& range);
  bool Play(const Ref<TalkingText>& caller, double start, double end);
  /// Without `force`, a range that belongs to no text plays on.
  void Stop(bool force);
  void Pause();
  void Unpause();

  bool IsPlaying() const;
  bool IsPaused() const;
  /// What is being heard.
  TimeSpan Position() const;
  /// From 0 to 100. A video player answers 0 until it is set.
  int Volume() const { return _volume; }
  void SetVolume(int volume);

  /// The recording, made on first use; empty for a video and when it cannot be had.
  const Ref<Sound>& BaseSound();

  bool VideoVisible() const;
  void SetVideoVisible(bool visible);
  /// Opens the video ahead of playing; an empty routine without one.
  Routine PrepareVideoRoutine();

  /// Queues the command on the view after `delay` seconds, in place of any earlier one.
  void StartTimer(double delay, CommandInfo command);
  void StopTimer();
  void PeriodicAction() override;

 private:
  void MakeSound(View& view);
  void PurgeMedia();

  Weak<View> _view;
  Ref<SoundResource> _resource;
  Ref<Sound> _sound;
  Ref<Video> _video;
  std::optional<double> _videoEnd;
  Weak<TalkingText> _nowPlaying;
  std::optional<TimeSpan> _timer;
  CommandInfo _timerCommand;
  int _volume = 0;
};

}  // namespace Quendry
