#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/routine.h"
#include "frame/events/handlers.h"
#include "resources/media/web_vtt.h"
#include "ui/elements/native_sprite.h"

namespace Engine {
class VideoPlayer;
}

namespace Quendry {

class VideoResource;

/// A sprite that plays a video, with its sound and, when asked, its captions.
///
/// At its end it queues `VideoEndedCommand` on its view, once. A video that cannot be played is
/// logged and ends at once.
class Video : public NativeSprite, public IKeyDownHandler {
 public:
  Video();
  ~Video() override;

  /// The picture is fitted into `bounds`; with empty bounds it is shown unscaled in the middle of
  /// the view. `exitOnClick` lets a press or a key stop it, and `exitOnKeydown` a key.
  void Init(View& view, std::string filename, const Rect& bounds, bool exitOnClick,
            bool exitOnKeydown);
  void Init(View& view, const Ref<VideoResource>& resource, const Rect& bounds, bool exitOnClick,
            bool exitOnKeydown);

  /// From the start, or from where it was paused.
  void Play();
  void Play(TimeSpan position);
  void Pause();
  /// Goes on after `Pause`; otherwise it is `Play`.
  void Resume();
  /// Queues nothing.
  void Stop();

  /// Opens the video, so that a later `Play` starts at once. Also ends when that fails.
  Routine PrepareRoutine();
  /// Whether the video has been opened.
  bool IsOk() const;
  bool IsVideoReadyToSeek() const;

  /// True unless it plays or is about to; a paused video counts as finished.
  bool Finished() const { return _finished; }
  void SetFinished(bool finished) { _finished = finished; }
  bool IsPlaying() const { return !_finished; }
  bool IsPaused() const { return _isPaused; }
  void SetIsPaused(bool paused) { _isPaused = paused; }

  /// The time of the current frame. Set before `IsVideoReadyToSeek`, it goes to the start.
  TimeSpan Position() const;
  void SetPosition(TimeSpan position);
  /// Zero until it has been opened.
  TimeSpan Duration() const;

  /// From 0 to 100. No preference applies.
  int Volume() const { return _volume; }
  void SetVolume(int volume);

  const CommandInfo& VideoEndedCommand() const { return _videoEndedCommand; }
  void SetVideoEndedCommand(CommandInfo command) { _videoEndedCommand = std::move(command); }
  /// Calls `handler`, which must hold objects by `Weak`, whenever the last frame has been played.
  void AddVideoEndEvent(std::function<void()> handler);

  bool ClosedCaptioning() const { return _closedCaptioning; }
  void SetClosedCaptioning(bool show) { _closedCaptioning = show; }
  /// Replaces the captions: see `ParseWebVtt`.
  void SetVttContent(std::string_view content);

  bool IsAuditoryScanning() const;

  Engine::VideoPlayer& NativePlayer() const { return *_player; }

  void Purge() override;
  void Update() override;
  void OnDestroy() override;
  void OnMouseDown(Point mouse, int clicks) override;
  bool HandleKeyDown(const KeyDownEvent& event) override;

 private:
  void SetUp(View& view, std::string url, Size pictureSize, const Rect& bounds);
  void BeginPlayback(std::optional<TimeSpan> position);
  Routine PlayRoutine(std::optional<TimeSpan> position);
  std::int64_t FrameAt(TimeSpan position) const;
  void ReportEnd();
  void LeaveQuietList();
  void UpdateCaptions();
  void ShowCaption(const std::string& caption);

  std::unique_ptr<Engine::VideoPlayer> _player;
  RoutineHandle _playRoutine;
  CommandInfo _videoEndedCommand = CommandInfo::New();
  int _volume = 100;
  bool _exitOnClick = false;
  bool _exitOnKeydown = false;
  bool _isPaused = false;
  bool _finished = true;
  /// The player has been started and its end is still to be reported.
  bool _awaitsEnd = false;

  bool _closedCaptioning = false;
  std::vector<VttInfo> _cues;
  std::optional<VttInfo> _shownCue;
  Ref<Text> _captionStrip;
};

}  // namespace Quendry
