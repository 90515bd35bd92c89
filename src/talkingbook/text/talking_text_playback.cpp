// The members of TalkingText that read it aloud, follow the narration and hand over at its end.
#include <algorithm>

#include "base/strings.h"
#include "frame/scanning/scan_manager.h"
#include "frame/window/window.h"
#include "resources/media/sound.h"
#include "talkingbook/talking_sound.h"
#include "talkingbook/talking_text.h"
#include "talkingbook/talking_view.h"

namespace Quendry {
namespace {

// All in seconds.

/// A shorter gap between words is no pause.
constexpr double ShortPause = 0.13;
// A longer gap ends a slowed-down group. It is also what such a group leaves out of the pause
// behind it.
constexpr double LongPause = 0.26;
/// How long the last word of a slowed-down group is followed past its end.
constexpr double SlowedDownOverrun = 0.03;
/// The most of a pause that a slowed-down group skips before its first word.
constexpr double LongestSkip = 10;

/// A text reads on into the pause before its linked text when that is shorter than the first of
/// these, for at most the second, less the time that the hand-over takes.
constexpr double LongestBridgedGap = 1.3;
constexpr double LongestBridge = 1.05;
constexpr double HandOverTime = 0.1;

// Throws if the segment has no time code, so callers must have made sure of one. The same holds
// for EndOf().
double StartOf(const TalkingSegment& segment) {
  return segment.GetTimeCode().value().AudioStart();
}

double EndOf(const TalkingSegment& segment) {
  return segment.GetTimeCode().value().AudioEnd();
}

}  // namespace

// A style set on the text itself wins over that of the view; with neither, reading is off.
NarrationStyle TalkingText::Style() const {
  if (_style) return *_style;
  const Ref<TalkingView> talker = _talker.Lock();
  return talker ? talker->GetNarrationStyle() : NarrationStyle::Off;
}

// Works as a switch: a tap while reading stops it. The event is queued last, so that it carries
// the new status.
void TalkingText::Click() {
  NoteClick();
  _highlightScan = false;
  if (IsSpeechPlaying()) {
    StopSpeech();
  } else if (Style() != NarrationStyle::Off) {
    if (const auto talker = Talker()) talker->StopAudio();
    PlaySpeech();
    _highlightScan = true;
  }
  QueueEvent();
}

// A linked text whose play button is hidden is started by the text before it through Click(), and
// not from here.
void TalkingText::ClickPlay() {
  const bool isHiddenInChain = _linkOwner.Live() && !ShowPlayButton();
  if (Active() && Style() != NarrationStyle::Off && !isHiddenInChain) Click();
}

void TalkingText::PlaySpeech() {
  StopSpeech();
  if (Destroyed()) return;
  // With nothing to read, the text still counts as playing for a moment. The next
  // FollowNarration() sees `_nothingToPlay`, stops it and hands over, so an empty text does not
  // break a chain.
  if (!StartReading()) {
    if (const auto talker = Talker()) talker->SetSpeakingText(*this);
    _nothingToPlay = true;
    _listen = true;
    _status = NowPlaying::Playing;
  }
  SetRollover(false);
}

bool TalkingText::StartReading() {
  // Otherwise FinishRange() could go on from a word of an earlier reading.
  _current.Reset();
  if (_segments.empty()) return false;
  // Asked before the other styles, because it can apply under any of them, for instance when there
  // are no times to group words by.
  if (ReadsWordByWord()) return StartWordByWord();
  if (Style() == NarrationStyle::SlowedDown) return PlayNextSlowedDown(nullptr, false);
  if (Style() == NarrationStyle::Faster) return PlayNextFaster(nullptr, false);
  return PlaySpeech(Duration(), /*queueNextOnFinish=*/true);
}

// Lighting single words also leads here unless the text supports it within the narration.
bool TalkingText::ReadsWordByWord() const {
  const Ref<TalkingView> talker = Talker();
  const bool lightsWords = talker && talker->GetHighlightingMode() == HighlightingMode::Word;
  return _vocabWord || Style() == NarrationStyle::WordByWord || Duration().IsUntimed() ||
         (lightsWords && !_supportsTalkingWord);
}

bool TalkingText::StartWordByWord() {
  Ref<Segment> first = GetNextSegment(nullptr);
  while (first && IsBlank(first->ToString())) first = GetNextSegment(first);
  // Kept so that FinishWord() can find the word after it.
  _current = first;
  if (!first || !PlayVocabulary(first, /*withSilence=*/true) || !_singleWord) return false;
  _status = NowPlaying::Playing;
  HighlightWordByWordPlayback(first);
  return true;
}

// Plays one stretch of the narration. The fields below are set once the player has accepted it;
// from then on PeriodicAction() follows the position and ends the stretch at `_stopAtPosition`.
bool TalkingText::PlaySpeech(const TimeCode& range, bool queueNextOnFinish) {
  StopSpeech();
  const Ref<TalkingSound> player = GetSound();
  if (Destroyed() || !player) return false;
  if (const auto talker = Talker()) talker->SetSpeakingText(*this);
  if (!player->Play(this, range)) return false;
  _queueNextOnFinish = queueNextOnFinish;
  _stopAtPosition = range.AudioEnd();
  _listen = true;
  _status = NowPlaying::Playing;
  if (player->IsPlaying()) HighlightNarration(range.AudioStart());
  return true;
}

// Starts at a given word in whichever way the style reads. Without a time code, and unless the
// style is word by word, just the event is queued.
void TalkingText::PlayStartingAt(const Ref<Segment>& segment) {
  if (segment && Style() == NarrationStyle::WordByWord) {
    _current = segment;
    // A word that is already lit does not have its recording started again.
    if (!segment->Highlight()) PlayVocabulary(segment, /*withSilence=*/true);
    if (_singleWord && _singleWord->IsPlaying()) {
      _status = NowPlaying::Playing;
      HighlightWordByWordPlayback(segment);
    }
  } else if (segment && segment->GetTimeCode()) {
    if (Style() == NarrationStyle::Faster) {
      PlayNextFaster(segment, /*startAtSegment=*/true);
    } else if (Style() == NarrationStyle::SlowedDown) {
      PlayNextSlowedDown(segment, /*startAtSegment=*/true);
    } else {
      // Reads from this word to the end of the whole text.
      PlaySpeech({StartOf(*segment), Duration().AudioEnd()}, /*queueNextOnFinish=*/true);
    }
  }
  QueueEvent();
}

// Plays the next run of words without a long pause. `segment` is the last word of the run before,
// or null at the beginning; with `startAtSegment` it is itself the first word. False means that no
// timed word is left.
bool TalkingText::PlayNextSlowedDown(const Ref<Segment>& segment, bool startAtSegment) {
  const Ref<Segment> first = startAtSegment ? segment : NextTimedSegment(segment);
  if (!first || !first->GetTimeCode()) return false;

  double start = StartOf(*first);
  if (!startAtSegment && segment && segment->GetTimeCode()) {
    const double previousEnd = EndOf(*segment);
    // With the previous word ending at 4, a word at 5 is started at 5, and an overlapping one at
    // 3.9 is started at 4. One at 20 is started at 14, as no more than 10 seconds are skipped.
    start = std::clamp(start, previousEnd, previousEnd + LongestSkip);
  }
  _current = first;
  // Moves `_current` from the first word to the last of the group, so the end is read after this
  // call.
  const std::optional<double> pause = ExtendGroup(LongPause);
  const double end = EndOf(*_current.Lock());
  // A pause of 1.0 is played for 0.74, and the next group then starts at its own first word. At
  // the end of the text there is no tail.
  const double tail = pause ? *pause - LongPause : 0;
  return PlayGroup({start, end + tail}, NowPlaying::PlayingSlowedDown, end + SlowedDownOverrun);
}

// Like PlayNextSlowedDown(), but it splits at shorter pauses and plays 0.13 seconds of each: after
// a pause of 0.8 the reading jumps ahead by 0.67.
bool TalkingText::PlayNextFaster(const Ref<Segment>& segment, bool startAtSegment) {
  const Ref<Segment> first = startAtSegment ? segment : NextTimedSegment(segment);
  if (!first || !first->GetTimeCode()) return false;

  _current = first;
  const double tail = ExtendGroup(ShortPause) ? ShortPause : 0;
  const double end = EndOf(*_current.Lock());
  return PlayGroup({StartOf(*first), end + tail}, NowPlaying::PlayingFaster, end + LongPause);
}

/// Moves `_current` on to the last word before a longer pause. Gives that pause; none at the end.
std::optional<double> TalkingText::ExtendGroup(double longestPause) {
  // With gaps of 0.1, 0.2 and 0.5 and a limit of 0.26, two words are added and 0.5 is returned.
  // Overlapping words give a negative gap and stay together. `_current` must have a time code.
  while (const Ref<Segment> next = NextTimedSegment(_current.Lock())) {
    const double pause = StartOf(*next) - EndOf(*_current.Lock());
    if (pause > longestPause) return pause;
    _current = next;
  }
  return std::nullopt;
}

bool TalkingText::PlayGroup(const TimeCode& range, NowPlaying status, double highlightUntil) {
  // PlaySpeech() sets the status to Playing, and stopping an earlier reading lifts the
  // highlighting limit, so both are set afterwards.
  if (!PlaySpeech(range, /*queueNextOnFinish=*/true)) return false;
  _status = status;
  _ignoreHighlightingAfterPosition = highlightUntil;
  return true;
}

// Gives the next segment that has a recording. Null starts at the beginning, and a segment that is
// not in this text gives null.
Ref<TalkingSegment> TalkingText::GetNextSegment(const Ref<Segment>& segment) const {
  auto next = _segments.begin();
  if (segment) {
    next = std::find(next, _segments.end(), segment);
    if (next != _segments.end()) ++next;
  }
  while (next != _segments.end() && !(*next)->GetVocabulary()) ++next;
  return next == _segments.end() ? nullptr : *next;
}

// Builds on GetNextSegment(), so a word needs both a recording and a time code to be found.
Ref<TalkingSegment> TalkingText::NextTimedSegment(const Ref<Segment>& segment) const {
  Ref<Segment> next = GetNextSegment(segment);
  while (next && !next->GetTimeCode()) next = GetNextSegment(next);
  return next;
}

// Leaves `_current` and `_queueNextOnFinish` alone, because FinishWord() and FinishRange() call
// this first and then use them to go on.
void TalkingText::StopSpeech() {
  if (_ignoreStop) return;
  _listen = false;
  _nothingToPlay = false;
  PurgeWordSounds();
  const Ref<TalkingView> talker = Talker();
  if (talker) talker->StopNextPageTimer();
  // The cleaning up above is done in any case, but a text that is not playing sends no further
  // event.
  if (!IsSpeechPlaying()) return;

  _status = NowPlaying::Stopped;
  if (const auto player = GetSound()) player->Stop(/*force=*/false);
  if (talker) talker->StopGlossary();
  Unlight();
  SetRollover(false);
  QueueEvent();
}

// Drives the reading while `_listen` is set: it checks what is playing, moves the light and starts
// what comes next.
void TalkingText::PeriodicAction() {
  if (!_listen) return;
  _highlightedWord.Reset();
  // The window is tested first, so the request is kept until there is one and then served once.
  if (const auto window = GetWindow(); window && std::exchange(_highlightScan, false)) {
    window->GetScanManager()->ScanHighlightIfScanningEnabled(ChainHead());
  }

  switch (_status) {
    case NowPlaying::PlayingGlossaryWord:
      FollowGlossaryWord();
      break;
    case NowPlaying::PlayingGlossaryDefinition:
      if (const auto talker = Talker(); !talker || !talker->IsGlossaryPlaying()) StopSpeech();
      break;
    case NowPlaying::PlayingMusicWord:
      FollowMusicWord();
      break;
    case NowPlaying::PlayingSyllables:
    case NowPlaying::PlayingSyllablesWord:
      FollowSyllables();
      break;
    default:
      FollowNarration();
  }
}

void TalkingText::FollowNarration() {
  const Ref<TalkingSound> player = GetSound();
  // Must come first, or a paused narration could be taken for a finished one.
  if (player && player->IsPaused()) return;
  if (_nothingToPlay) {
    StopSpeech();
    HandOver();
  } else if (_singleWord) {
    // While a word's recording plays, the position of the narration is of no interest.
    if (_singleWord->Finished()) FinishWord();
  } else if (const double stop = std::min(Duration().AudioEnd(), _stopAtPosition);
             player && player->IsPlaying() && player->Position().TotalSeconds() < stop) {
    const double position = player->Position().TotalSeconds();
    HighlightNarration(position);
    // Asks for a frame when the lighting next changes, or at the stop, so that neither is noticed
    // late.
    RequestFrameAtNextChange(position, stop);
  } else {
    FinishRange();
  }
}

void TalkingText::FinishWord() {
  // Read before StopSpeech(), which resets the status. A word that was played singly ends here,
  // without going on to the next.
  const bool wasSingleWord = _status == NowPlaying::PlayingSingleWord;
  StopSpeech();
  ReportWordFinished();
  if (wasSingleWord) return;

  const Ref<Segment> current = _current.Lock();
  const Ref<Segment> next = current ? GetNextSegment(current) : nullptr;
  _current = next;
  if (!next) {
    HandOver();
  } else if (PlayVocabulary(next, /*withSilence=*/true)) {
    _status = NowPlaying::Playing;
    // The word is lit if the first text of the chain shows its play button.
    if (ChainHead()->ShowPlayButton()) {
      HighlightWordByWordPlayback(next);
      SetRollover(false);
    }
  }
}

// For the grouped styles `_current` is the last word played, and the next group follows from it.
// When none is left, or with another style, the reading is handed over if the last PlaySpeech()
// asked for it.
void TalkingText::FinishRange() {
  StopSpeech();
  if (const Ref<Segment> current = _current.Lock()) {
    if (Style() == NarrationStyle::Faster && PlayNextFaster(current, false)) return;
    if (Style() == NarrationStyle::SlowedDown && PlayNextSlowedDown(current, false)) return;
  }
  if (_queueNextOnFinish) HandOver();
}

// A linked text comes before whatever the view would start next.
void TalkingText::HandOver() {
  if (const auto next = LinkToPlayback()) {
    next->Click();
  } else if (const auto talker = Talker()) {
    talker->StartNextSound(this);
  }
}

// Sends the status as it is now, so it belongs after a change of status.
void TalkingText::QueueEvent() {
  if (const auto talker = Talker()) talker->QueueEvent(Make<TalkingTextEvent>(this, _status));
}

// Lights the reported segment and turns off all others. At the end `single` keeps the reading from
// passing on to the next text.
void TalkingText::OnTextToSpeechUpdate(const Ref<Segment>& segment, bool single, bool finished) {
  _highlightedWord.Reset();
  if (finished) {
    StopSpeech();
    // Needed besides StopSpeech(), which returns before it turns off the words if the text was not
    // playing.
    Unlight();
    if (!single) HandOver();
  } else if (Talker()) {
    for (const Ref<Segment>& each : _segments) each->SetHighlight(each == segment);
  }
}

// Follows the links back to the text that has no predecessor. A loop of links would never end.
Ref<TalkingText> TalkingText::ChainHead() {
  Ref<TalkingText> head = this;
  while (const auto previous = head->_linkOwner.Live()) head = previous;
  return head;
}

// Keeps both ends of the link in step: the former text gets its play button back, and the new one
// loses its own because this text starts it.
void TalkingText::SetLinkToPlayback(const Ref<TalkingText>& next) {
  const Ref<TalkingText> old = LinkToPlayback();
  if (next == old) return;
  if (old) {
    old->_linkOwner.Reset();
    old->SetShowPlayButton(true);
  }
  _linkToPlayback = next;
  if (next) {
    next->_linkOwner = this;
    next->SetShowPlayButton(false);
  }
  // The gap to the next text depends on which text that is.
  UpdateDurationAlt();
}

void TalkingText::SetDuration(const TimeCode& duration) {
  _duration = duration;
  UpdateDurationAlt();
}

void TalkingText::UpdateDurationAlt() {
  // Cleared first, so that an old value does not outlive a changed link, style or duration.
  _durationAlt.reset();
  const Ref<TalkingText> next = LinkToPlayback();
  if (!next || Style() != NarrationStyle::Natural) return;
  const double gap = next->Duration().AudioStart() - _duration.AudioEnd();
  if (gap <= ShortPause || gap >= LongestBridgedGap) return;
  // A gap of 0.5 adds 0.4 to the end, and a gap of 1.2 adds 0.95. The test above leaves gaps over
  // 0.13, so the result stays positive.
  const double bridge = std::min(gap, LongestBridge) - HandOverTime;
  _durationAlt = TimeCode(_duration.AudioStart(), _duration.AudioEnd() + bridge);
}

}  // namespace Quendry
