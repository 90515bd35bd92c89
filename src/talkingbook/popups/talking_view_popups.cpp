// The members of TalkingView that open, read and close the pop-ups under words.
#include <algorithm>

#include "base/scope_exit.h"
#include "frame/window/window.h"
#include "resources/media/playback_preferences.h"
#include "resources/media/sound.h"
#include "talkingbook/document/glossary.h"
#include "talkingbook/popups/glossary_popup.h"
#include "talkingbook/popups/music_popup.h"
#include "talkingbook/talking_sound.h"
#include "talkingbook/talking_text.h"
#include "talkingbook/talking_view.h"

namespace Quendry {
namespace {

/// Seconds of the recording that are played before and after a definition.
constexpr double DefinitionLead = 0.05;
constexpr double DefinitionTail = 1;

// A null segment and one that is in no window both count as off screen.
bool IsOnScreen(const Ref<TalkingSegment>& segment) {
  return segment && segment->GetWindow();
}

}  // namespace

void TalkingView::SetGlossary(Ref<Glossary> glossary) {
  // The member is emptied before the old player is disposed of. Without an existing glossary it
  // stays null, and `ShowGlossary` then refuses.
  if (const auto player = std::exchange(_glossarySound, nullptr)) player->Dispose();
  _glossary = std::move(glossary);
  if (_glossary && _glossary->Exists()) {
    _glossarySound = Make<TalkingSound>(*this, _glossary->GetSound());
  }
}

bool TalkingView::ShowGlossary(const Ref<TalkingSegment>& segment) {
  // Runs before the checks, so an open pop-up closes even when this call returns false.
  if (_glossaryPopup.Live() || _musicPopup.Live()) StopGlossary();
  if (!IsOnScreen(segment) || !_glossary || !_glossarySound || !segment->GetGlossary()) {
    return false;
  }
  if (segment->GetGlossary()->Definition()->ToString().empty()) return false;

  // The words of a definition open no definitions of their own.
  const ScopeExit restore([this, active = _glossaryActive] { _glossaryActive = active; });
  _glossaryActive = false;
  _glossaryPopup = Make<GlossaryPopup>(*this, *segment);
  // Read by `IsGlossaryPlaying`, to keep a definition up while speech is muted.
  _glossaryTimer = Window::Now() + MinimumGlossaryShowedTime;
  return true;
}

bool TalkingView::PlayGlossary() {
  // Other audio stops even if there turns out to be nothing to play.
  StopAudio();
  const Ref<GlossaryPopup> popup = _glossaryPopup.Live();
  if (!popup || !_glossarySound) return false;
  const std::optional<TimeCode> range = TalkingSegment::RangeOf(popup->Definition()->Segments());
  if (!range) return false;
  // A definition from 12 to 15 s plays from 11.95 to 16; one that starts at 0.02 s plays from 0,
  // not from a negative time.
  _glossarySound->Play(popup->Definition(), std::max(0.0, range->AudioStart() - DefinitionLead),
                       range->AudioEnd() + DefinitionTail);
  return true;
}

bool TalkingView::IsGlossaryPlaying() {
  if (_glossarySound && _glossarySound->IsPlaying()) {
    // The sound may outlast its pop-up; it still counts as playing, but there is nothing to
    // highlight.
    if (const auto popup = _glossaryPopup.Live()) {
      const double position = _glossarySound->Position().TotalSeconds();
      popup->Definition()->HighlightWords(position);
      popup->Definition()->RequestFrameAtNextChange(position);
    }
    return true;
  }
  // With no sound playing, the definition counts as playing until the timer runs out, but only at
  // a speech volume of 0, so that it can still be read.
  if (!_glossaryTimer || Window::Now() >= *_glossaryTimer) return false;
  const Ref<Window> window = GetWindow();
  return window && PreferredVolume(*window, SoundType::Speech) == 0;
}

void TalkingView::StopGlossary() {
  // Both members are emptied before the sound stops and the views are purged, so code that runs
  // meanwhile finds no open pop-up.
  const Ref<View> definition = std::exchange(_glossaryPopup, {}).Live();
  const Ref<View> music = std::exchange(_musicPopup, {}).Live();
  if (_glossarySound && _glossarySound->IsPlaying()) _glossarySound->Stop(/*force=*/false);
  if (definition) definition->Purge();
  if (music) music->Purge();
}

bool TalkingView::ShowMusic(const Ref<TalkingSegment>& segment) {
  // Unlike in `ShowGlossary`, the checks come first: a refused call leaves open pop-ups alone.
  if (!IsOnScreen(segment) || !segment->MusicSyncInfo()) return false;
  StopGlossary();
  _musicPopup = Make<MusicPopup>(*segment);
  return true;
}

bool TalkingView::UpdateMusic(const Sound& sound) {
  const Ref<MusicPopup> popup = _musicPopup.Live();
  // False when the pop-up is gone as well as when the position is past the last level.
  return popup && popup->Draw(sound.Position());
}

}  // namespace Quendry
