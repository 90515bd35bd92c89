// The members of TalkingText that play one word: its recording, its syllables, its definition or
// its music.
#include <algorithm>

#include "base/numbers.h"
#include "base/scope_exit.h"
#include "resources/media/sound.h"
#include "talkingbook/talking_text.h"
#include "talkingbook/talking_view.h"

namespace Quendry {
namespace {

constexpr TimeSpan PauseAfterSyllables = TimeSpan::FromSeconds(0.5);

// Accepts an empty handle, because PurgeWordSounds passes on whatever the members held, which may
// be nothing.
void Discard(const Ref<Sound>& sound) {
  if (!sound) return;
  sound->Stop();
  sound->Purge();
}

/// The recording holds one syllable a second, in its last seconds.
int SyllableAt(const Sound& recording, size_t syllables) {
  // With 3 syllables in a recording of 5 seconds the lead is 2 seconds, so position 3 gives index
  // 1 and position 4 gives index 2. During the lead the difference is negative, and the max in the
  // return keeps the first syllable. A recording with fewer seconds than syllables gets a lead of
  // 0.
  const double lead = std::max(0.0, recording.Duration().TotalSeconds() - double(syllables));
  return std::max(0, ToInt(recording.Position().TotalSeconds() - lead));
}

}  // namespace

// Made on the first call and shared by all texts, so each report is a subcommand of the same
// command.
const CommandInfo& TalkingText::SingleWordFinished() {
  static const CommandInfo command = CommandInfo::New();
  return command;
}

void TalkingText::PlaySingleWord(const Ref<Segment>& segment) {
  // The first kind that returns true wins, so a word that has both a glossary entry to show and
  // syllables gets its glossary.
  if (PlayGlossary(segment) || PlayMusic(segment) || PlaySyllables(segment)) return;
  // PlayVocabulary also returns true without a window, where it makes no sound, so the sound
  // itself is tested before the word is lit.
  if (!PlayVocabulary(segment, /*withSilence=*/false) || !_singleWord) return;
  _status = NowPlaying::PlayingSingleWord;
  segment->SetHighlight(true);
  QueueEvent();
}

// True means that the segment has a recording, not that it is playing. Even when the result is
// false, earlier speech has been stopped and the last word forgotten.
bool TalkingText::PlayVocabulary(const Ref<Segment>& segment, bool withSilence) {
  StopSpeech();
  _lastVocabulary.Reset();
  if (!segment || !segment->GetVocabulary()) return false;
  if (!GetWindow()) return true;

  const Ref<Sound> sound = MakeWordSound(segment->GetVocabulary());
  if (const auto talker = Talker()) talker->StartingVocabulary(this, sound);
  if (withSilence) sound->SetSilenceAfter(segment->SilenceAfterVocabularyPlayback());
  sound->Play();
  _lastVocabulary = segment;
  return true;
}

bool TalkingText::PlayGlossary(const Ref<Segment>& segment) {
  StopSpeech();
  const Ref<TalkingView> talker = Talker();
  if (!talker || !segment || !segment->GetVocabulary()) return false;
  talker->SetSpeakingText(*this);
  // False here lets PlaySingleWord go on to the next kind; no sound has been made yet.
  if (!talker->ShowGlossary(segment)) return false;
  PlayLitWord(segment, NowPlaying::PlayingGlossaryWord);
  QueueEvent();
  return true;
}

bool TalkingText::PlayMusic(const Ref<Segment>& segment) {
  StopSpeech();
  const Ref<TalkingView> talker = Talker();
  if (!talker || !segment || !segment->GetVocabulary()) return false;
  talker->SetSpeakingText(*this);
  if (!talker->ShowMusic(segment)) return false;
  PlayLitWord(segment, NowPlaying::PlayingMusicWord);
  QueueEvent();
  return true;
}

bool TalkingText::PlaySyllables(const Ref<Segment>& segment) {
  StopSpeech();
  if (!Talker() || !GetWindow() || !segment || !segment->Syllables()) return false;
  const Ref<Sound> sound = MakeWordSound(segment->Syllables()->Sound);
  sound->SetSilenceAfter(PauseAfterSyllables);
  sound->Play();
  // Lights the first syllable at once instead of waiting for the next call of FollowSyllables.
  segment->HighlightSyllable(0);
  // FollowSyllables finds the word again through this handle. It does not keep the segment alive,
  // so each use has to allow for its being gone.
  _lastVocabulary = segment;
  _status = NowPlaying::PlayingSyllables;
  QueueEvent();
  return true;
}

/// Makes the sound that the heartbeat follows, in place of any earlier one.
Ref<Sound> TalkingText::MakeWordSound(const Ref<SoundResource>& recording) {
  PurgeWordSounds();
  _singleWord = Make<Sound>(*Owner(), recording);
  if (const auto talker = Talker()) {
    talker->SetSpeakingText(*this);
    _singleWord->SetVolume(talker->Volume());
  }
  _listen = true;
  return _singleWord;
}

// The segment must exist and have a recording; the callers check both. `_lastVocabulary` is left
// alone, so after the syllables it still names the word to report.
void TalkingText::PlayLitWord(const Ref<Segment>& segment, NowPlaying status) {
  MakeWordSound(segment->GetVocabulary())->Play();
  _status = status;
  segment->SetHighlight(true);
}

// Waits for the word to end and then starts its definition. If there is no talker or it has
// nothing to play, speech stops instead.
void TalkingText::FollowGlossaryWord() {
  if (_singleWord && !_singleWord->Finished()) return;
  const auto startDefinition = [this] {
    // The talker silences all its texts first, which must not close the pop-up.
    const ScopeExit restore([this] { _ignoreStop = false; });
    // The flag is cleared when the lambda returns, even by an exception, so it is already false
    // when StopSpeech runs below.
    _ignoreStop = true;
    return Talker() && Talker()->PlayGlossary();
  };
  if (startDefinition()) {
    _status = NowPlaying::PlayingGlossaryDefinition;
  } else {
    StopSpeech();
  }
}

void TalkingText::FollowMusicWord() {
  const Ref<TalkingView> talker = Talker();
  const bool playing = _singleWord && !_singleWord->Finished();
  // UpdateMusic is called only while the word sounds; its refusal ends the speech just as the end
  // of the sound does.
  if (!playing || !talker || !talker->UpdateMusic(*_singleWord)) StopSpeech();
}

void TalkingText::FollowSyllables() {
  const Ref<Segment> segment = _lastVocabulary.Live();
  const bool playing = _singleWord && !_singleWord->Finished();
  // The second stage: the syllables are over and the whole word is playing. Only its end is
  // reported; the stop at the bottom, for a segment that has gone or has no recording, reports
  // nothing.
  if (_status == NowPlaying::PlayingSyllablesWord) {
    if (playing) return;
    StopSpeech();
    ReportWordFinished();
  } else if (playing && segment && segment->Syllables()) {
    segment->HighlightSyllable(SyllableAt(*_singleWord, segment->Syllables()->Syllables.size()));
  } else if (segment && segment->GetVocabulary()) {
    PlayLitWord(segment, NowPlaying::PlayingSyllablesWord);
  } else {
    StopSpeech();
  }
}

void TalkingText::ReportWordFinished() {
  // The handle is emptied as it is read, so a word is reported once at most, and not at all if its
  // segment has gone.
  if (const auto segment = std::exchange(_lastVocabulary, {}).Live()) {
    QueueOnOwner(SingleWordFinished().SubCommand(segment));
  }
}

void TalkingText::PurgeWordSounds() {
  // The members are emptied before the sounds are stopped, so code that runs during the stop finds
  // no old sound in them.
  Discard(std::exchange(_singleWord, nullptr));
  for (const Ref<Sound>& sound : std::exchange(_auditoryWords, {})) Discard(sound);
}

}  // namespace Quendry
