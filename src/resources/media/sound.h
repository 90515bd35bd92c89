#pragma once

#include <memory>
#include <optional>

#include "base/time_span.h"
#include "frame/events/command_info.h"
#include "resources/media/auditory_scanning_behavior.h"
#include "resources/sound_resource.h"
#include "ui/elements/loadable.h"
#include "ui/elements/native_object.h"

namespace Engine {
class AudioSource;
struct PlayRange;
}  // namespace Engine

namespace Quendry {

class View;
class Window;

/// One playable sound. Any number play at the same time.
///
/// When it has played to its end it queues its `FinishCommand` on the window, and then has the
/// window play `Next`. A sound that is muted, missing or undecodable finishes at once, and one that
/// has no sound card takes its usual time, so whoever waits for it always goes on.
///
/// A sound made on a view goes with the view; one made on the window stays until it is purged. Once
/// it is destroyed, playing it does nothing.
class Sound : public NativeObject, public ILoadable {
 public:
  Sound();
  ~Sound() override;

  /// The shared cues, which are effects. Each is made on `MainWindow` when first asked for.
  static Ref<Sound> Click();
  static Ref<Sound> Beep();
  static Ref<Sound> Blip();

  /// The window of the shared cues: the application's, unless another live one has been set.
  static Ref<Window> MainWindow();
  static void SetMainWindow(const Ref<Window>& window);

  /// Both throw `std::invalid_argument` without a resource. A sound of a content bundle is loaded
  /// over the next frames, by its view when it has one.
  void Init(Window& window, Ref<SoundResource> resource);
  void Init(View& view, Ref<SoundResource> resource);
  /// A sound without a resource, for a subclass that supplies the clip.
  void Init(View& view, int volume);

  Ref<Window> GetWindow() const { return _window.Live(); }

  /// May be null. Setting it resets `AuditoryScanningBehavior`, and leaves the clip as it is.
  const Ref<SoundResource>& GetResource() const { return _resource; }
  void SetResource(Ref<SoundResource> resource);
  bool IsSpeech() const { return _resource && _resource->Type() == SoundType::Speech; }

  /// May be null. No sound may occur twice in a chain.
  const Ref<Sound>& Next() const { return _next; }
  void SetNext(Ref<Sound> next) { _next = std::move(next); }

  /// A command of its own at first; may be set to null.
  const CommandInfo& FinishCommand() const { return _finishCommand; }
  void SetFinishCommand(CommandInfo command) { _finishCommand = std::move(command); }

  /// Pauses around the whole clip; a range has none.
  TimeSpan SilenceBefore() const { return _silenceBefore; }
  void SetSilenceBefore(TimeSpan silence) { _silenceBefore = silence; }
  TimeSpan SilenceAfter() const { return _silenceAfter; }
  void SetSilenceAfter(TimeSpan silence) { _silenceAfter = silence; }

  /// `PauseScanning` for speech at first, else `PlayWhileScanning`. A skipped sound queues nothing.
  AuditoryScanningBehaviorType AuditoryScanningBehavior() const { return _scanningBehavior; }
  void SetAuditoryScanningBehavior(AuditoryScanningBehaviorType behavior) {
    _scanningBehavior = behavior;
  }
  bool IsAuditoryScanning() const;

  /// Each starts over. Asked while the clip is loading, it starts when that has ended.
  virtual void Play();
  /// From `start` to `end` seconds, or to the clip's end when that comes first.
  void Play(double start, double end);
  /// Repeats until it is stopped, and never finishes.
  void Loop();

  /// Silences it, or cancels a start that is pending. Nothing is queued and `Next` is left alone.
  virtual void Stop();
  /// Leaves the scan manager's lists and stops `Next`.
  void StopPlayback();
  /// Stops it and reports its end, as if it had played to it.
  virtual void FinishPlayback();

  void Pause();
  void Unpause();
  bool IsPaused() const { return _isPaused; }

  /// Includes the silences and a pending start; false while paused.
  virtual bool IsPlaying() const;
  virtual bool Finished() const { return !IsPlaying(); }
  /// Whether it or the rest of its chain plays, the moment between two sounds included.
  bool IsPlayingAny() const;

  /// What is being heard; zero when stopped.
  TimeSpan Position() const;
  /// Zero without a clip.
  virtual TimeSpan Duration() const;
  /// Of the whole chain, without silences.
  TimeSpan TotalDuration() const;

  /// From 0 to 100, and scaled by `SoundTypeVolume`. Setting it ends a fade.
  int Volume() const { return _volume; }
  void SetVolume(int volume);
  void VolumeTo(int volume, TimeSpan duration);
  /// The user's volume for this kind of sound. A change is heard from the next start.
  int SoundTypeVolume() const;
  bool IsSoundTypeEnabled() const { return SoundTypeVolume() > 0; }

  Engine::AudioSource& Native() const { return *_source; }

  Routine Load() override;
  bool IsLoaded() const override { return _isLoaded; }

  void Update() override;
  void OnDestroy() override;

 protected:
  /// Whether playing may begin. Without a clip, or when muted, it finishes the sound instead.
  bool ReadyPlayback(bool hasClip);

  /// Finishes the sound after `duration`, but not before the source has been heard up to `playTo`
  /// seconds. With a negative `playTo` only the time counts.
  void StartTimer(TimeSpan duration, double playTo);

 private:
  struct PendingStart {
    double Start = 0;
    std::optional<double> End;
    bool Loop = false;
  };

  struct Fade {
    int From;
    int To;
    TimeSpan FromTime;
    TimeSpan ToTime;
  };

  void AttachTo(View& view);
  void TakeResource(Ref<SoundResource> resource);
  bool BeginPlayback(const PendingStart& request);
  void StartPending();
  void ApplyVolume();
  void UpdateFade();
  void CheckEnd();
  void LeaveScanLists();

  Weak<Window> _window;
  std::unique_ptr<Engine::AudioSource> _source;
  Ref<SoundResource> _resource;
  Ref<Sound> _next;
  CommandInfo _finishCommand = CommandInfo::New();
  TimeSpan _silenceBefore;
  TimeSpan _silenceAfter;
  AuditoryScanningBehaviorType _scanningBehavior = AuditoryScanningBehaviorType::PlayWhileScanning;

  int _volume = 100;
  std::optional<Fade> _fade;

  bool _isLoaded = false;
  std::optional<PendingStart> _pending;

  /// When the end is next checked; while paused, `_timeLeft` holds how long that still was.
  std::optional<TimeSpan> _timer;
  TimeSpan _timeLeft;
  double _playTo = -1;
  bool _isPaused = false;
  /// Until when the chain counts as playing although `Next` has not started.
  std::optional<TimeSpan> _nextQueued;
};

}  // namespace Quendry
