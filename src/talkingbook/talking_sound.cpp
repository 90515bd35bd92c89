/*
 * Plays time ranges from one source, a recording or a video, for whichever text asked last. Play
 * first stops the text that held the player, then starts the range and notes the new caller
 * through a weak link, so a text may vanish while it is being read. PeriodicAction ends video
 * ranges and queues the delayed command.
 */
#include "talkingbook/talking_sound.h"

#include "frame/events/event_manager.h"
#include "frame/scanning/scan_manager.h"
#include "frame/window/window.h"
#include "resources/media/playback_preferences.h"
#include "resources/media/sound.h"
#include "resources/media/video.h"
#include "talkingbook/talking_text.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

Ref<Window> WindowOf(const Weak<View>& view) {
  const Ref<View> live = view.Live();
  return live ? live->GetWindow() : nullptr;
}

}  // namespace

TalkingSound::~TalkingSound() {
  PurgeMedia();
}

void TalkingSound::Init(View& view, Ref<SoundResource> resource) {
  _view = &view;
  _volume = FullVolume;
  _resource = std::move(resource);
  // Other recordings wait until BaseSound first needs them.
  if (_resource && _resource->IsAddressable()) MakeSound(view);
}

void TalkingSound::Init(View& view, const Ref<VideoResource>& video, const Rect& bounds,
                        std::optional<int> z) {
  _view = &view;
  _video = Make<Video>(view, video, bounds, /*exitOnClick=*/false, /*exitOnKeydown=*/false);
  _video->SetIgnoreMouse(true);
  if (z) _video->SetZ(*z);
}

void TalkingSound::Dispose() {
  // Comes first, so that the current text is told while its player still exists.
  Stop(/*force=*/false);
  PurgeMedia();
  _resource.Reset();
  StopTimer();
}

void TalkingSound::PurgeMedia() {
  // The field is emptied before the calls, so anything that calls back in finds no sound to stop
  // or purge twice.
  if (const auto sound = std::exchange(_sound, nullptr); sound && !sound->Destroyed()) {
    sound->Stop();
    sound->Purge();
  }
  if (const auto video = std::exchange(_video, nullptr); video && !video->Destroyed()) {
    video->Stop();
    video->Purge();
  }
}

void TalkingSound::MakeSound(View& view) {
  _sound = Make<Sound>(view, _resource);
  _sound->SetVolume(_volume);
  _sound->SetAuditoryScanningBehavior(AuditoryScanningBehaviorType::PauseScanning);
}

const Ref<Sound>& TalkingSound::BaseSound() {
  // Making a sound needs a live view in a window. A resource with a file must also be valid; one
  // without a file is accepted as it is. After a failure `_sound` stays empty, so the next call
  // tries again.
  if (!_sound && _resource && WindowOf(_view) && (!_resource->File() || _resource->IsValid())) {
    MakeSound(*_view.Lock());
  }
  return _sound;
}

bool TalkingSound::Play(const Ref<TalkingText>& caller, const TimeCode& range) {
  return Play(caller, range.AudioStart(), range.AudioEnd());
}

bool TalkingSound::Play(const Ref<TalkingText>& caller, double start, double end) {
  Stop(/*force=*/false);
  if (_video) {
    // A recording is given its end directly, but a video knows only its start, so the end is kept
    // for PeriodicAction.
    _videoEnd = end;
    _video->Play(TimeSpan::FromSeconds(start));
  } else if (BaseSound()) {
    // Spoken scanning borrows this sound, and would stop it at its next step if it still held it.
    if (const auto window = WindowOf(_view)) window->GetScanManager()->StopScanAudio();
    _sound->Play(start, end);
  } else {
    return false;
  }
  _nowPlaying = caller;
  return true;
}

void TalkingSound::Stop(bool force) {
  // The link is cleared before the text is told. If StopSpeech calls back with Stop(false), that
  // inner call finds no text and returns, instead of going round in circles.
  if (const Ref<TalkingText> text = std::exchange(_nowPlaying, {}).Lock()) {
    text->StopSpeech();
  } else if (!force) {
    return;
  }
  if (_sound) _sound->Stop();
  if (_video) _video->Pause();
}

void TalkingSound::Pause() {
  if (_sound) _sound->Pause();
  if (_video) _video->Pause();
}

void TalkingSound::Unpause() {
  if (_sound) _sound->Unpause();
  if (_video) _video->Play();
}

bool TalkingSound::IsPlaying() const {
  return _sound ? _sound->IsPlaying() : _video && _video->IsPlaying();
}

bool TalkingSound::IsPaused() const {
  return _sound ? _sound->IsPaused() : _video && _video->IsPaused();
}

TimeSpan TalkingSound::Position() const {
  if (_sound) return _sound->Position();
  return _video ? _video->Position() : TimeSpan::Zero();
}

void TalkingSound::SetVolume(int volume) {
  // Kept even without a sound, because MakeSound applies it to one made later.
  _volume = volume;
  if (_sound) _sound->SetVolume(volume);
  if (_video) _video->SetVolume(volume);
}

bool TalkingSound::VideoVisible() const {
  return _video && _video->Visible();
}

void TalkingSound::SetVideoVisible(bool visible) {
  if (_video) _video->SetVisible(visible);
}

Routine TalkingSound::PrepareVideoRoutine() {
  return _video ? _video->PrepareRoutine() : Routine();
}

void TalkingSound::StartTimer(double delay, CommandInfo command) {
  _timerCommand = std::move(command);
  _timer = Window::Now() + TimeSpan::FromSeconds(delay);
  if (const auto window = WindowOf(_view)) window->GetEventManager()->AddLink(this);
}

void TalkingSound::StopTimer() {
  _timer.reset();
  _timerCommand = {};
  if (const auto window = WindowOf(_view)) window->GetEventManager()->RemoveLink(this);
}

void TalkingSound::PeriodicAction() {
  if (_video && _videoEnd && _video->Position().TotalSeconds() >= *_videoEnd) {
    _video->Pause();
    // Cleared once reached, or the next heartbeat after Unpause would pause the video again. A
    // range from 2 to 5 is paused at the first heartbeat that finds the position at 5 or beyond.
    _videoEnd.reset();
  }
  if (_timer && Window::Now() >= *_timer) {
    // Reset before queueing, so the command goes out once for each StartTimer.
    _timer.reset();
    if (const auto view = _view.Live()) view->QueueCommand(_timerCommand);
  }
}

}  // namespace Quendry
