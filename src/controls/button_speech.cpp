/*
 * Speaks a button's sounds after the pointer has rested on it or on a long press. Entering sets a
 * deadline, UpdateSpeech watches it and starts the speech through OnLongPress, and StopSpeakSound
 * ends both. _speech holds the first sound of the chain, and _ownsSpeech tells whether that chain
 * must be purged or only let go.
 */
#include "base/clock.h"
#include "controls/button.h"
#include "controls/control_preferences.h"
#include "frame/window/window.h"
#include "resources/media/sound.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

constexpr TimeSpan HoverSpeechDelay = TimeSpan::FromMilliseconds(1500);

/// The first of a chain of new sounds; empty when there is nothing to say.
Ref<Sound> MakeSpeechChain(View& view, const std::vector<Ref<SoundResource>>& resources) {
  Ref<Sound> first;
  Ref<Sound> last;
  for (const Ref<SoundResource>& resource : resources) {
    if (!resource) continue;
    const auto sound = Make<Sound>(view, resource);
    sound->SetAuditoryScanningBehavior(AuditoryScanningBehaviorType::PauseScanning);
    if (last) last->SetNext(sound);
    if (!first) first = sound;
    last = sound;
  }
  return first;
}

void PurgeChain(Ref<Sound> sound) {
  while (sound) {
    // The next sound is read before the purge, so that the walk does not depend on a purged sound.
    const Ref<Sound> next = sound->Next();
    sound->Stop();
    sound->Purge();
    sound = next;
  }
}

}  // namespace

void Button::SetScanSpeakSounds(std::vector<Ref<SoundResource>> sounds) {
  _scanSpeakSounds = std::move(sounds);
}

void Button::SetScanSpeakSound(const Ref<SoundResource>& sound) {
  SetScanSpeakSounds(sound ? std::vector{sound} : std::vector<Ref<SoundResource>>());
}

void Button::OnMouseEnter(Point mouse) {
  if (!Active() || !WantsRollover()) return;
  const Ref<Window> window = GetWindow();
  if (HasSpeech() && window && ControlPreferences::SpeaksOnHover(*window)) {
    _hoverSpeechTime = Clock::Elapsed() + HoverSpeechDelay;
  }
  NativeControl::OnMouseEnter(mouse);
}

void Button::OnMouseExit(Point mouse) {
  // Speech from a long press goes on after the pointer leaves; speech from hovering is cut off.
  if (!_isLongPressSpeech) StopSpeakSound();
  NativeControl::OnMouseExit(mouse);
}

void Button::OnLongPress() {
  // Cleared before the checks, so that a refused start is not tried again at each update.
  _hoverSpeechTime.reset();
  if (_speech || !HasSpeech() || !CanSpeakNow()) return;

  _isLongPressSpeech = true;
  if (auto* custom = dynamic_cast<ICustomAuditoryScannable*>(this)) {
    _ownsSpeech = false;
    _speech = custom->StartAuditorySound();
  } else {
    _ownsSpeech = true;
    // CanSpeakNow has already made sure that there is an owner.
    _speech = MakeSpeechChain(*Owner(), ScanSpeakSounds());
    if (_speech) _speech->Play();
  }
}

void Button::StopSpeakSound() {
  _isLongPressSpeech = false;
  _hoverSpeechTime.reset();
  const Ref<Sound> speech = std::exchange(_speech, nullptr);
  if (_ownsSpeech) PurgeChain(speech);
}

bool Button::HasSpeech() const {
  return !ScanSpeakSounds().empty() || dynamic_cast<const ICustomAuditoryScannable*>(this);
}

bool Button::CanSpeakNow() const {
  const Ref<View> owner = Owner();
  return owner && owner->GetWindow() && !owner->IsTransitioning();
}

void Button::UpdateSpeech() {
  if (_speech && _speech->IsPlayingAny()) {
    if (!CanSpeakNow()) StopSpeakSound();
  } else if (_hoverSpeechTime && !Rollover()) {
    _hoverSpeechTime.reset();
  } else if (_hoverSpeechTime && Clock::Elapsed() >= *_hoverSpeechTime) {
    OnLongPress();
    // OnLongPress has marked this as a long press; unmarking it lets OnMouseExit stop the speech.
    _isLongPressSpeech = false;
  }
}

}  // namespace Quendry
