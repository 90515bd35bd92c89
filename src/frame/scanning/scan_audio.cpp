#include "frame/scanning/scan_audio.h"

#include <algorithm>
#include <utility>

#include "frame/window/window.h"
#include "resources/media/sound.h"
#include "resources/media/video.h"
#include "ui/elements/native_sprite.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

constexpr int QuietVolume = 40;

bool IsPlaying(const Ref<Object>& media) {
  if (const Ref<Sound> sound = media.As<Sound>()) return sound->IsPlaying();
  const Ref<Video> video = media.As<Video>();
  return video && !video->Finished();
}

bool CanBeSeen(const Ref<IScannable>& scannable) {
  const Ref<NativeSprite> sprite = scannable.As<NativeSprite>();
  if (!sprite) return true;
  const Ref<View> view = sprite->Owner();
  return view && view->Visible() && !view->IsTransitioning();
}

}  // namespace

void PlaybackList::Add(const Ref<Object>& media) {
  Remove(media);
  _media.emplace_back(media);
}

bool PlaybackList::Remove(const Ref<Object>& media) {
  std::erase_if(_media, [](const Weak<Object>& listed) { return listed.Expired(); });
  return std::erase_if(_media, [&](const Weak<Object>& listed) { return listed == media; }) > 0;
}

bool PlaybackList::IsAnyPlaying(const Ref<Sound>& except) const {
  return std::ranges::any_of(_media, [&](const Weak<Object>& listed) {
    const Ref<Object> media = listed.Live();
    return media != except && IsPlaying(media);
  });
}

bool ScanAudio::Announce(const Ref<IScannable>& scannable, AuditoryCueType cue,
                         const Ref<Window>& window) {
  if (cue == AuditoryCueType::None || _lastAnnounced == scannable || !CanBeSeen(scannable)) {
    return false;
  }
  _lastAnnounced = scannable;
  Release();
  if (cue == AuditoryCueType::Sound) {
    Sound::Blip()->Play();
    return true;
  }
  if (const auto custom = scannable.As<ICustomAuditoryScannable>()) {
    _speech = custom->StartAuditorySound();
  }
  if (!_speech) Speak(scannable, window);
  return HasSpeech();
}

void ScanAudio::Speak(const Ref<IScannable>& scannable, const Ref<Window>& window) {
  const bool quiet = IsQuiet();
  for (const Ref<SoundResource>& resource : scannable->ScanSpeakSounds()) {
    if (!resource) continue;
    const Ref<Sound> sound = Make<Sound>(*window, resource);
    sound->SetAuditoryScanningBehavior(AuditoryScanningBehaviorType::PlayWhileScanning);
    if (quiet) sound->SetVolume(QuietVolume);
    if (!_ownedChain.empty()) _ownedChain.back()->SetNext(sound);
    _ownedChain.push_back(sound);
  }
  if (_ownedChain.empty()) return;
  _speech = _ownedChain.front();
  _speech->Play();
}

bool ScanAudio::IsSpeaking() const {
  return _speech && !_speech->Destroyed() && _speech->IsPlayingAny();
}

void ScanAudio::Stop() {
  if (_speech) _speech->Stop();
  // A borrowed sound may be put to another use, which a later stop must not cut short.
  if (_ownedChain.empty()) _speech.Reset();
  // Purged at once, because the command that starts the next link may be in the queue already.
  for (const Ref<Sound>& sound : std::exchange(_ownedChain, {})) {
    sound->Stop();
    sound->Purge();
  }
}

void ScanAudio::Release() {
  Stop();
  _speech.Reset();
}

}  // namespace Quendry
