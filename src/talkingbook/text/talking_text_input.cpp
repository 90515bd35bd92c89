// The members of TalkingText that serve taps and switches.
#include "frame/scanning/scan_settings.h"
#include "frame/window/window.h"
#include "resources/embedded.h"
#include "resources/media/sound.h"
#include "talkingbook/controls/play_sprite.h"
#include "talkingbook/talking_sound.h"
#include "talkingbook/talking_text.h"
#include "talkingbook/talking_view.h"

namespace Quendry {
namespace {

/// The frame in which any talking text last had a tap.
struct LastClick {
  // Weak, so that the record does not keep a closed window alive.
  Weak<Window> window;
  TimeSpan time;
};

// One record for all talking texts, made at the first use.
LastClick& TheLastClick() {
  static LastClick click;
  return click;
}

}  // namespace

void TalkingText::NoteClick() {
  TheLastClick() = {Window::MainWindow(), Window::Now()};
}

// True just while Now() still gives the noted time. The window test keeps the initial record,
// which has no window, from passing as a tap.
bool TalkingText::HandlingMouseClick() {
  return TheLastClick().window.Live() && TheLastClick().time == Window::Now();
}

void TalkingText::SegmentMouseDown(const Ref<Segment>& sender, Point /*mouse*/, int clicks) {
  // Comes first, so that HandlingMouseClick() already holds while the view handles the tap.
  NoteClick();
  if (const auto talker = Talker()) talker->OnSegmentClick(sender, clicks);
}

// Takes in the linked text, which in turn takes in its own, so the result covers the rest of the
// chain. The links must not form a loop, or this would not end.
Rect TalkingText::ActualBounds() const {
  Rect bounds = Text::ActualBounds();
  if (ShowPlayButton()) bounds.Union(_playButton->ActualBounds());
  if (const auto next = LinkToPlayback()) bounds.Union(next->ActualBounds());
  return bounds;
}

// Marks the play button if there is one, and otherwise the text itself.
Ref<NativeSprite> TalkingText::CreateHighlight(Color color) {
  NativeSprite& marked = _playButton ? static_cast<NativeSprite&>(*_playButton) : *this;
  return Embedded::HighlightRRect10()->CreateHighlight(marked, color);
}

bool TalkingText::ScansWithSpeech() const {
  const Ref<Window> window = GetWindow();
  if (!window) return false;
  const ScanSettings settings = window->CurrentScanSettings();
  return settings.Type != ScanType::Disabled && settings.AuditoryCue == AuditoryCueType::Speech;
}

// A second press stops the reading. A text that serves as its own auditory cue is not started here
// while scanning speaks its cues.
void TalkingText::ScanSelect() {
  if (IsSpeechPlaying()) {
    StopSpeech();
  } else if (!_useAsAuditorySound || !ScansWithSpeech()) {
    Click();
  }
}

void TalkingText::SetScanSpeakSounds(std::vector<Ref<SoundResource>> sounds) {
  _scanSpeakSounds = std::move(sounds);
}

// Gives the sound that was started, or null if there is none. It plays outside PlaySpeech(), so
// the reading status stays as it is.
Ref<Sound> TalkingText::StartAuditorySound() {
  const Ref<TalkingSound> player = GetSound();
  const Ref<TalkingView> talker = Talker();
  if (!_useAsAuditorySound || !player || !talker || !GetWindow()) return nullptr;
  talker->StopAudio();
  // These have no stretch of the narration to play, so the recordings of their words are used.
  if (_vocabWord || Duration().IsUntimed()) return SpeakWordsInTurn();

  const Ref<Sound> narration = player->BaseSound();
  if (narration) narration->Play(Duration().AudioStart(), Duration().AudioEnd());
  return narration;
}

// Links each recording to the one before and starts the first; the rest follow by themselves.
// GetNextSegment() passes over segments without a recording. There must be a talker, which
// StartAuditorySound() has checked.
Ref<Sound> TalkingText::SpeakWordsInTurn() {
  PurgeWordSounds();
  for (auto segment = GetNextSegment(nullptr); segment; segment = GetNextSegment(segment)) {
    const auto sound = Make<Sound>(*Owner(), segment->GetVocabulary());
    if (!_auditoryWords.empty()) _auditoryWords.back()->SetNext(sound);
    _auditoryWords.push_back(sound);
  }
  if (_auditoryWords.empty()) return nullptr;
  Talker()->SetSpeakingText(*this);
  _auditoryWords.front()->Play();
  return _auditoryWords.front();
}

}  // namespace Quendry
