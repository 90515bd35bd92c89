/*
 * Plays the narration of a view of talking texts and decides what a tap on a word does. One
 * narration player, made for a sound or a video, is replaced as a whole, and a second player reads
 * the glossary. Whichever text speaks is remembered weakly, so that stopping the audio also
 * reaches speech that uses neither player. A delayed click on a next-page button is checked in
 * PeriodicAction, and stopping, replacing or fetching the narration cancels it.
 */
#include "talkingbook/talking_view.h"

#include <stdexcept>

#include "controls/button.h"
#include "frame/window/window.h"
#include "resources/font_resource.h"
#include "resources/media/playback_preferences.h"
#include "resources/resource_file.h"
#include "talkingbook/document/glossary.h"
#include "talkingbook/popups/glossary_popup.h"
#include "talkingbook/popups/music_popup.h"
#include "talkingbook/talking_sound.h"
#include "talkingbook/talking_text.h"

namespace Quendry {
namespace {

/// A second tap on a word that has only just begun to sound is taken for a double tap.
constexpr TimeSpan QuickSecondTap = TimeSpan::FromMilliseconds(250);

}  // namespace

void TalkingView::Init(IViewContainer& owner, double width, double height, HighlightingMode mode,
                       NarrationStyle style) {
  View::Init(owner, width, height);
  Create(mode, style);
}

void TalkingView::Init(IViewContainer& owner, const Ref<SpriteResource>& backdrop,
                       HighlightingMode mode, NarrationStyle style) {
  View::Init(owner, backdrop);
  Create(mode, style);
}

void TalkingView::Create(HighlightingMode mode, NarrationStyle style) {
  SetBackColor(Colors::White);
  DisposeNarration();
  _highlightingMode = mode;
  _narrationStyle = style;
  _volume = FullVolume;
  _glossaryActive = true;
}

void TalkingView::Purge() {
  StopAudio();
  ReleasePlayers();
  View::Purge();
}

void TalkingView::OnDestroy() {
  // The qualified call runs this class's version even when a derived view overrides StopAudio,
  // whereas Purge goes through the override.
  TalkingView::StopAudio();
  ReleasePlayers();
  View::OnDestroy();
}

void TalkingView::ReleasePlayers() {
  StopGlossary();
  DisposeNarration();
  SetGlossary(nullptr);
}

void TalkingView::DisposeNarration() {
  StopNextPageTimer();
  // The member is emptied before Dispose runs, so anything that looks at the view meanwhile finds
  // no player instead of one half torn down.
  if (const auto player = std::exchange(_sound, nullptr)) player->Dispose();
}

void TalkingView::SetSound(Ref<SoundResource> sound) {
  DisposeNarration();
  if (!GetWindow()) return;
  _soundResource = std::move(sound);
  _sound = Make<TalkingSound>(*this, _soundResource);
  _sound->SetVolume(_volume);
}

void TalkingView::SetTalkingVideo(const Ref<VideoResource>& video, const Rect& bounds,
                                  std::optional<int> z) {
  DisposeNarration();
  if (!GetWindow()) return;
  // A video brings its own sound, so GetSound must not go on naming the narration from before.
  _soundResource.Reset();
  _sound = Make<TalkingSound>(*this, video, bounds, z);
}

const Ref<TalkingSound>& TalkingView::GetTalkingSound() {
  StopNextPageTimer();
  return _sound;
}

void TalkingView::SetVolume(int volume) {
  if (volume < 0 || volume > FullVolume) {
    throw std::out_of_range("TalkingView.Volume must be between 0 and 100, inclusively");
  }
  _volume = volume;
  if (_sound) _sound->SetVolume(volume);
}

void TalkingView::StopAudio() {
  StopNextPageTimer();
  if (_sound) _sound->Stop(/*force=*/false);
  if (_glossarySound) _glossarySound->Stop(/*force=*/false);
  if (const auto text = _speakingText.Live()) text->StopSpeech();
}

void TalkingView::SetSpeakingText(TalkingText& text) {
  // The new text is recorded before the old one is stopped, so the view already names the new
  // speaker while StopSpeech runs. A text that speaks again is not stopped by its own call.
  const Ref<TalkingText> previous = std::exchange(_speakingText, &text).Live();
  if (previous && previous != &text) previous->StopSpeech();
}

void TalkingView::StartNextPageTimer(const Ref<Button>& button, TimeSpan delay) {
  Window::DelaySleepTimer(delay);
  // A moment, not a countdown: with the clock at 10 s and a delay of 3 s, the click comes at the
  // first PeriodicAction after 13 s.
  _nextPageTimer = Window::Now() + delay;
  _nextPageButton = button;
}

void TalkingView::StopNextPageTimer() {
  _nextPageTimer.reset();
  _nextPageButton.Reset();
}

void TalkingView::PeriodicAction() {
  if (IsGlossaryPlaying() || _glossaryPopup.Live() || _musicPopup.Live()) {
    // An open pop-up drops the click for good; it does not resume when the pop-up closes.
    StopNextPageTimer();
  } else if (_nextPageTimer && Window::Now() > *_nextPageTimer) {
    // The button is fetched first because stopping the timer forgets it. The timer is cleared
    // before the click, so that a timer started by the click itself survives.
    const Ref<Button> button = _nextPageButton.Live();
    StopNextPageTimer();
    if (button) button->Click();
  }
  View::PeriodicAction();
}

void TalkingView::SetIconResources(Ref<ResourceFile> file, std::string folder) {
  _iconResources = std::move(file);
  _iconResourcePath = std::move(folder);
}

Ref<SpriteResource> TalkingView::GetIconResource(const std::string& filename) const {
  if (!_iconResources) return nullptr;
  if (!_iconResources->IsAddressable() &&
      !_iconResources->VerifyResourceExists(_iconResourcePath, filename)) {
    return nullptr;
  }
  return Make<SpriteResource>(_iconResources, _iconResourcePath, filename);
}

Ref<IFontResource> TalkingView::LoadSpecialFont(const std::string& /*name*/) {
  return FontResource::LucidaSans();
}

void TalkingView::QueueEvent(const Ref<TalkingTextEvent>& event) {
  if (const auto window = GetWindow()) window->QueueEvent(event);
}

void TalkingView::OnSegmentClick(const Ref<TalkingSegment>& segment, int clicks) {
  const Ref<TalkingText> text = segment->TalkingTextOwner();
  if (!text || !text->WantsClick()) return;

  const std::optional<TimeCode>& range = segment->GetTimeCode();
  // A word without times of its own cannot be played alone, so the tap goes to its glossary entry
  // or to the whole text.
  if (text->PlayAllOnClick() || !range || range->IsUntimed()) {
    if (segment->GetGlossary()) {
      text->PlayGlossary(segment);
    } else {
      text->Click();
    }
  } else if (clicks == 2 && text->Style() != NarrationStyle::Off) {
    text->PlayStartingAt(segment);
  } else if (!text->IsSpeechPlaying()) {
    StopAudio();
    // Time and segment are set together. The test below compares the segment first, so the initial
    // TimeSpan::Min() is not used in a subtraction.
    _lastClicked = Window::Now();
    _lastSegment = segment;
    text->PlaySingleWord(segment);
  } else if (_lastSegment == segment && Window::Now() - _lastClicked < QuickSecondTap) {
    // If a tap at 1000 ms started the word, one at 1200 ms on the same word reads on from there,
    // while one at 1300 ms stops the speech.
    text->PlayStartingAt(segment);
  } else {
    text->StopSpeech();
    text->QueueEvent();
  }
}

}  // namespace Quendry
