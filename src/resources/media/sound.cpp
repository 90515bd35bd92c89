/*
 * Plays sounds for a window or a view, including their loading, timing, fades and chaining. A clip
 * at hand is set during `Init`; an addressable one arrives through `Load`, and a start requested
 * before then waits in `_pending`. Every start passes `BeginPlayback`, which stops the previous
 * one, checks whether sound may play and sets the volume. `Update` then watches `_timer`, and
 * `FinishPlayback` queues the finish command and the next sound.
 */
#include "resources/media/sound.h"

#include <stdexcept>

#include "base/numbers.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "frame/scanning/scan_manager.h"
#include "frame/window/window.h"
#include "resources/addressable_resource_file.h"
#include "resources/embedded.h"
#include "resources/media/playback_preferences.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

/// Covers the gap between the end of a sound and the dispatch of the command that starts the next.
constexpr TimeSpan NextStartAllowance = TimeSpan::FromSeconds(1);

Weak<Window>& CueWindow() {
  static Weak<Window> window;
  return window;
}

/// The scene owns a cue, so it is made again when its window has gone.
Ref<Sound> SharedCue(Weak<Sound>& cue, Ref<SoundResource> (*describe)()) {
  Ref<Sound> sound = cue.Live();
  if (!sound) {
    sound = Make<Sound>(*Sound::MainWindow(), describe());
    cue = sound;
  }
  return sound;
}

void RequireResource(const Ref<SoundResource>& resource) {
  if (!resource) throw std::invalid_argument("Sound: the resource is missing");
}

}  // namespace

Sound::Sound() : _source(std::make_unique<Engine::AudioSource>()) {}

Sound::~Sound() = default;

Ref<Sound> Sound::Click() {
  static Weak<Sound> cue;
  return SharedCue(cue, Embedded::Click);
}

Ref<Sound> Sound::Beep() {
  static Weak<Sound> cue;
  return SharedCue(cue, Embedded::Beep);
}

Ref<Sound> Sound::Blip() {
  static Weak<Sound> cue;
  return SharedCue(cue, Embedded::Blip);
}

// The chosen window is held weakly, so once it has gone the program's main window takes over.
Ref<Window> Sound::MainWindow() {
  const Ref<Window> window = CueWindow().Live();
  return window ? window : Window::MainWindow();
}

void Sound::SetMainWindow(const Ref<Window>& window) {
  CueWindow() = window;
}

void Sound::Init(Window& window, Ref<SoundResource> resource) {
  RequireResource(resource);
  NativeObject::Init();
  _window = &window;
  TakeResource(std::move(resource));
  // `TakeResource` has already marked a clip at hand as loaded, so just addressable sounds need
  // the coroutine.
  if (!_isLoaded) Window::RunCoroutine(Load());
}

void Sound::Init(View& view, Ref<SoundResource> resource) {
  RequireResource(resource);
  AttachTo(view);
  TakeResource(std::move(resource));
  if (!_isLoaded) view.AddLoadable(this);
}

void Sound::Init(View& view, int volume) {
  AttachTo(view);
  _volume = volume;
  // No resource is coming, and without this mark a start would wait in `_pending` for a load that
  // never happens.
  _isLoaded = true;
}

void Sound::AttachTo(View& view) {
  NativeObject::Init();
  _window = view.GetWindow();
  SceneObject()->SetParent(view.SceneObject());
  SceneObject()->SetSiblingIndex(0);
  if (view.Destroyed()) NativeObject::Purge();
}

void Sound::TakeResource(Ref<SoundResource> resource) {
  SetResource(std::move(resource));
  if (_resource->IsAddressable()) return;
  _source->SetClip(_resource->AudioSource());
  _isLoaded = true;
}

void Sound::SetResource(Ref<SoundResource> resource) {
  _resource = std::move(resource);
  // Speech, or a sound with no resource, holds scanning up; other sounds play alongside it.
  const bool pauses = !_resource || IsSpeech() || _resource.Is<SpeechResource>();
  _scanningBehavior = pauses ? AuditoryScanningBehaviorType::PauseScanning
                             : AuditoryScanningBehaviorType::PlayWhileScanning;
}

Routine Sound::Load() {
  if (_isLoaded) co_return;
  AudioClipPtr clip;
  if (const auto file = _resource ? _resource->File().As<AddressableResourceFile>() : nullptr) {
    co_await file->GetSound(_resource, [&](AudioClipPtr loaded) { clip = std::move(loaded); });
  }
  // The state is tested again because it may have changed while the coroutine was suspended.
  if (_isLoaded) co_return;
  if (!Destroyed()) _source->SetClip(std::move(clip));
  _isLoaded = true;
  StartPending();
}

void Sound::StartPending() {
  if (!_pending) return;
  const PendingStart request = *std::exchange(_pending, std::nullopt);
  // Read before the start, because `Stop` clears the flag. A pause made during loading is thus
  // restored below.
  const bool wasPaused = _isPaused;
  if (request.Loop) {
    Loop();
  } else if (request.End) {
    Play(request.Start, *request.End);
  } else {
    Play();
  }
  if (wasPaused && IsPlaying()) Pause();
}

void Sound::Play() {
  if (!BeginPlayback({})) return;
  _source->Play({}, _silenceBefore.TotalSeconds());
  // With nothing to follow the clip, no timer is needed and the source just runs out. Otherwise
  // 0.5 s of silence, a 2 s clip and 1 s of silence set it to 3.5 s from now.
  if (_finishCommand || _next || _silenceAfter > TimeSpan::Zero()) {
    StartTimer(_silenceBefore + Duration() + _silenceAfter, _source->Clip()->Length());
  }
}

void Sound::Play(double start, double end) {
  if (!BeginPlayback({.Start = start, .End = end})) return;
  // The end is held to the clip's length: from 0.5 to 5 in a 2 s clip plays to 2, with a timer of
  // 1.5 s.
  const double playTo = std::min(_source->Clip()->Length(), end);
  _source->Play({.From = start, .To = playTo});
  StartTimer(TimeSpan::FromSeconds(playTo - start), playTo);
}

void Sound::Loop() {
  // A loop sets no timer, so it runs until something stops it.
  if (BeginPlayback({.End = std::nullopt, .Loop = true})) _source->Play({.Loop = true});
}

/// False when the source is not to be started now.
bool Sound::BeginPlayback(const PendingStart& request) {
  // Also drops an earlier pending request, so the latest start wins.
  Stop();
  if (Destroyed()) return false;
  if (!_isLoaded) {
    _pending = request;
    return false;
  }
  if (!ReadyPlayback(_source->Clip() != nullptr)) return false;
  ApplyVolume();
  return true;
}

bool Sound::ReadyPlayback(bool hasClip) {
  const Ref<Window> window = GetWindow();
  if (!window || Destroyed()) return false;
  // A sound that cannot be heard counts as finished at once, so its command and the next sound
  // still follow.
  if (!hasClip || !IsSoundTypeEnabled()) {
    FinishPlayback();
    return false;
  }
  if (!IsAuditoryScanning()) return true;
  if (_scanningBehavior == AuditoryScanningBehaviorType::PauseScanning) {
    if (const auto& scanning = window->GetScanManager()) scanning->AddPauseDuringPlayback(this);
  }
  return _scanningBehavior != AuditoryScanningBehaviorType::SkipPlayback;
}

// `duration` is time from now, silences included, while `playTo` is a position in the clip in
// seconds.
void Sound::StartTimer(TimeSpan duration, double playTo) {
  _timer = Window::Now() + duration;
  _playTo = playTo;
  Window::DelaySleepTimer(duration);
}

// Ends playback without queuing the finish command or the next sound; that is left to
// `FinishPlayback`.
void Sound::Stop() {
  _pending.reset();
  _timer.reset();
  _nextQueued.reset();
  _isPaused = false;
  _source->Stop();
}

void Sound::StopPlayback() {
  LeaveScanLists();
  if (_next) _next->Stop();
}

void Sound::FinishPlayback() {
  Stop();
  const Ref<Window> window = GetWindow();
  if (!window) return;
  LeaveScanLists();
  window->QueueCommand(_finishCommand);
  if (_next) {
    // Has to come after `Stop`, which resets it. It keeps `IsPlayingAny` true until the queued
    // command starts the next sound.
    _nextQueued = Window::Now() + NextStartAllowance;
    window->QueueCommand(Window::Command::PlaySound().SubCommand(_next));
  }
}

void Sound::LeaveScanLists() {
  const Ref<Window> window = GetWindow();
  if (!window || !window->GetScanManager()) return;
  window->GetScanManager()->RemovePauseDuringPlayback(this);
  window->GetScanManager()->RemoveQuietDuringPlayback(this);
}

void Sound::Pause() {
  if (_isPaused || Destroyed()) return;
  _source->Pause();
  _isPaused = true;
  // The deadline is turned into time left, since the clock runs on during a pause: 3 s paused
  // after 1 s leaves 2 s for `Unpause` to set again.
  if (_timer) _timeLeft = *_timer - Window::Now();
}

void Sound::Unpause() {
  if (!_isPaused) return;
  _isPaused = false;
  _source->Resume();
  if (_timer) StartTimer(_timeLeft, _playTo);
}

bool Sound::IsPlaying() const {
  // Waiting for the clip and the timed silences count as playing; a pause does not.
  return !_isPaused && (_pending || _timer || _source->IsPlaying());
}

bool Sound::IsPlayingAny() const {
  if (IsPlaying()) return true;
  if (!_next) return false;
  return (_nextQueued && Window::Now() < *_nextQueued) || _next->IsPlayingAny();
}

bool Sound::IsAuditoryScanning() const {
  const Ref<Window> window = GetWindow();
  return window && UsesAuditoryScanning(*window);
}

TimeSpan Sound::Position() const {
  return TimeSpan::FromSeconds(_source->Time());
}

TimeSpan Sound::Duration() const {
  return TimeSpan::FromSeconds(_source->Clip() ? _source->Clip()->Length() : 0);
}

TimeSpan Sound::TotalDuration() const {
  // Adds up the clips along the chain without their silences. A chain that led back to itself
  // would never end.
  return _next ? Duration() + _next->TotalDuration() : Duration();
}

void Sound::SetVolume(int volume) {
  _volume = volume;
  // A volume set directly cancels a running fade; `UpdateFade` ends its own fade in this way.
  _fade.reset();
  ApplyVolume();
}

void Sound::VolumeTo(int volume, TimeSpan duration) {
  _fade = Fade{_volume, volume, Window::Now(), Window::Now() + duration};
}

int Sound::SoundTypeVolume() const {
  const Ref<Window> window = GetWindow();
  return window && _resource ? PreferredVolume(*window, _resource->Type()) : FullVolume;
}

void Sound::ApplyVolume() {
  // The cast keeps the division from being done in integers: a volume of 50 with a preference of
  // 80 gives 0.4.
  _source->SetVolume(static_cast<double>(_volume) / FullVolume * SoundTypeVolume() / FullVolume);
}

void Sound::Update() {
  NativeObject::Update();
  if (Destroyed()) return;
  if (_fade) UpdateFade();
  if (_timer && !_isPaused && *_timer <= Window::Now()) CheckEnd();
}

void Sound::UpdateFade() {
  // Returning here also keeps a fade of zero length from reaching the division below.
  if (Window::Now() >= _fade->ToTime) {
    SetVolume(_fade->To);
    return;
  }
  const double done = (Window::Now() - _fade->FromTime).TotalMilliseconds() /
                      (_fade->ToTime - _fade->FromTime).TotalMilliseconds();
  // Halfway from 100 to 40 this gives 100 - 30 = 70.
  _volume = _fade->From + ToInt(done * (_fade->To - _fade->From));
  ApplyVolume();
}

/// A source that started late or was held up is given the time that it still lacks.
void Sound::CheckEnd() {
  if (_playTo >= 0 && _source->IsPlaying()) {
    // If the clip should reach 2 s but stands at 1.75 s, the timer is set a quarter of a second
    // ahead.
    _timer = Window::Now() + TimeSpan::FromSeconds(_playTo - _source->Time());
  } else {
    FinishPlayback();
  }
}

void Sound::OnDestroy() {
  Stop();
  LeaveScanLists();
  // `Load` sets no clip on a destroyed sound, so a late arrival does not undo this.
  _source->SetClip(nullptr);
  _next = nullptr;
  _finishCommand = nullptr;
  NativeObject::OnDestroy();
}

}  // namespace Quendry
