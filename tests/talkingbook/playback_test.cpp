/*
 * Follows readings from the click to the moment the page is told they have finished. AddText and
 * AddChain set up the texts, Watch collects what lights up, and the page's Finished list records
 * the hand-over at the end of a text or chain. Narration and single-word recordings are added only
 * where a test needs them, since their absence changes how a text is read. Finished grows until it
 * is cleared, so tests that read more than once have to mind what it already holds.
 */
#include "controls/button.h"
#include "frame/window/window.h"
#include "talking_fixture.h"
#include "talkingbook/controls/play_sprite.h"
#include "talkingbook/talking_sound.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlaybackTest : public TalkingFixture {
 protected:
  /// Gives the head of three linked texts.
  Ref<TalkingText> AddChain() {
    const auto first = AddText(Timed("One two", 500));
    const auto second = AddText(Timed("three", 1800));
    first->SetLinkToPlayback(second);
    second->SetLinkToPlayback(AddText(Timed("four five", 5000)));
    return first;
  }

  double SecondsToFinish() {
    // Call it right after starting a reading. Older entries are cleared first, or the wait would
    // end at once.
    const TimeSpan start = Window::Now();
    _page->Finished.clear();
    _app.WaitFor([&] { return !_page->Finished.empty(); });
    return (Window::Now() - start).TotalSeconds();
  }
};

TEST_F(PlaybackTest, EachModeLightsItsOwnStretch) {
  AddNarration();
  const auto text = AddText(Timed("“Look, Sam,", 0) + Timed("a kite!”", 1000) +
                            Timed("It is", 2000) + Timed("red.", 3000, 400, "newLine='true'"));
  // A comma doesn't end a sentence, so the first two phrases light as one in sentence mode. With
  // highlighting off the text is still clicked, but nothing may light.
  const std::pair<HighlightingMode, Strings> cases[] = {
      {HighlightingMode::Off, {}},
      {HighlightingMode::Word, {"“Look,", "Sam,", "a", "kite!”", "It", "is", "red."}},
      {HighlightingMode::Phrase, {"“Look, Sam,", "a kite!”", "It is", "red."}},
      {HighlightingMode::Sentence, {"“Look, Sam, a kite!”", "It is red."}},
      {HighlightingMode::Line, {"“Look, Sam, a kite!”", "It is", "red."}},
  };
  for (const auto& [mode, expected] : cases) {
    _page->SetHighlightingMode(mode);
    text->Click();
    EXPECT_EQ(Watch(4), expected);
    EXPECT_EQ(Lit(), "");
  }
}

TEST_F(PlaybackTest, WordsWithoutARangeStayDarkAndAnOpenEndRunsToTheEndOfTheClip) {
  AddNarration(2);
  const auto text = AddText(
      "<phrase><word AudioEnd='1234'>Long</word>"
      "<word AudioEnd='1238'>blink</word><word>open</word></phrase>");
  // "blink" has only 4 ms, 1.234 to 1.238, and is treated as having no range: even a time inside
  // it lights nothing. "open" has no end and stays lit until the 2 s clip is over.
  text->HighlightWords(1.236);
  EXPECT_EQ(Lit(), "");
  text->Click();
  EXPECT_THAT(Watch(2.5), ElementsAre("Long", "open"));
  EXPECT_EQ(_page->Finished.size(), 1U);

  _page->SetHighlightingMode(HighlightingMode::Sentence);
  // In sentence mode too, the untimed words stay dark next to the timed one.
  AddText("<phrase>untimed</phrase>" + Timed("timed.", 500))->Click();
  EXPECT_THAT(Watch(1), ElementsAre("timed."));
}

TEST_F(PlaybackTest, AChainIsReadThroughAndHandsOverOnce) {
  AddNarration();
  const auto head = AddChain();
  EXPECT_NEAR(head->Duration().AudioEnd(), 1.7, 1e-9);
  _app.Tap(head->PlayButton());
  // With the pointer away, the arrow's colour tells of the reading and not of the pointer resting
  // on it.
  _app.MovePointer(Point(5, 5));
  // The first two texts run from 0.5 to 2.2 s, which takes 1.7 s. "four" lights right after that
  // although it starts at 5 s in the clip, so the gap is skipped.
  EXPECT_THAT(Watch(1.8), ElementsAre("One", "two", "three", "four"));
  EXPECT_EQ(head->PlayButton()->PlayColor(), PlaySprite::PlayColorType::Down);
  EXPECT_THAT(_page->Finished, IsEmpty());
  EXPECT_THAT(Watch(3), ElementsAre("four", "five"));
  // Only the last text of the chain reports; the links before it pass the reading on.
  EXPECT_THAT(_page->Finished, ElementsAre("four five"));
  EXPECT_EQ(head->PlayButton()->PlayColor(), PlaySprite::PlayColorType::Up);
}

TEST_F(PlaybackTest, AChainWithNothingToHearStillHandsOverOnceAndNeverInsideTheCall) {
  _content.Add("builtin/damaged.mp3", "no sound at all");
  _app.AllowLog("damaged");
  _app.AllowLog("missing");
  // No narration, a missing built-in file, one that can't be decoded, and a missing file in a
  // bundle, where the failure may come later.
  const Ref<SoundResource> narrations[] = {
      nullptr,
      Make<SpeechResource>(_builtIn, "", "missing.mp3"),
      Make<SpeechResource>(_builtIn, "", "damaged.mp3"),
      Make<SpeechResource>(_bundles, "", "missing.mp3"),
  };
  for (const auto& narration : narrations) {
    if (narration) _page->SetSound(narration);
    _page->Finished.clear();
    _nextY = 0;
    AddChain()->Click();
    // The hand-over has to wait for a later step, so that the caller of Click isn't re-entered.
    EXPECT_THAT(_page->Finished, IsEmpty());
    SecondsToFinish();
    // A further second gives a wrong second hand-over the time to appear.
    _app.AdvanceSeconds(1);
    EXPECT_THAT(_page->Finished, ElementsAre("four five"));
    for (const auto& text : _app.FindAll<TalkingText>()) EXPECT_FALSE(text->IsSpeechPlaying());
  }
}

TEST_F(PlaybackTest, WhateverStopsAReadingLeavesItDarkAndHandsNothingOver) {
  AddNarration();
  AddRecordings("one two");
  const auto text = AddText(Timed("One two", 0));
  const auto other = AddText(Timed("Other", 3000));
  // A second click, the page's own stop, another text taking over the player, and suspending the
  // app.
  const std::function<void()> stops[] = {
      [&] { text->Click(); },
      [&] { _page->StopAudio(); },
      [&] { other->PlaySpeech({3, 3.1}, /*queueNextOnFinish=*/false); },
      [&] { _app.Suspend(), _app.Resume(); },
  };
  // One style plays the narration and the other single recordings, so each stop is tried against
  // both.
  for (const NarrationStyle style : {NarrationStyle::Natural, NarrationStyle::WordByWord}) {
    text->SetStyle(style);
    for (const auto& stop : stops) {
      text->Click();
      _app.Step(3);
      ASSERT_EQ(Lit(), "One");
      stop();
      EXPECT_FALSE(text->IsSpeechPlaying());
      // Lets the other text's 0.1 s range run out, or its light would be seen by the watch that
      // follows.
      _app.AdvanceSeconds(0.2);
      EXPECT_THAT(Watch(2), IsEmpty());
      EXPECT_THAT(_page->Finished, IsEmpty());
    }
  }
}

TEST_F(PlaybackTest, UntimedTextIsReadWordByWordFromTheRecordingsThatExist) {
  AddRecordings("red green blue");
  // "Pink" and "gray" have no recording and are passed over without ending the reading.
  AddText("<phrase>Pink red green gray blue</phrase>")->Click();
  EXPECT_THAT(Watch(3), ElementsAre("red", "green", "blue"));
  EXPECT_EQ(_page->WordsPlayed, 3);
  EXPECT_EQ(_app.Dispatched(TalkingText::SingleWordFinished()).size(), 3U);
  EXPECT_EQ(_page->Finished.size(), 1U);
}

TEST_F(PlaybackTest, TheOtherStylesShortenThePauses) {
  AddNarration();
  AddRecordings("a b c");
  const auto text = AddText(Timed("a b", 0) + Timed("c", 2800));
  // The words end at 3.2 s, with 2 s of silence between "b" and "c". Faster keeps the 1.2 s of
  // speech and puts 0.13 s in place of that silence, while SlowedDown takes 0.26 s off the whole.
  const std::pair<NarrationStyle, double> cases[] = {
      {NarrationStyle::Natural, 3.2},
      {NarrationStyle::SlowedDown, 3.2 - 0.26},
      {NarrationStyle::Faster, 1.2 + 0.13},
  };
  for (const auto& [style, seconds] : cases) {
    text->SetStyle(style);
    text->Click();
    EXPECT_NEAR(SecondsToFinish(), seconds, 0.07);
    // Read again to show that shortening the pauses doesn't swallow a word.
    text->Click();
    EXPECT_THAT(Watch(4), ElementsAre("a", "b", "c"));
  }
}

TEST_F(PlaybackTest, ARangeThatBelongsToNoTextStopsOnlyByForce) {
  AddNarration();
  // Holding a reference keeps the player callable after the page is purged, when Play must refuse.
  const Ref<TalkingSound> player = _page->GetTalkingSound();
  ASSERT_TRUE(player->Play(nullptr, {0, 5}));
  _page->StopAudio();
  EXPECT_TRUE(player->IsPlaying());
  player->Stop(/*force=*/true);
  EXPECT_FALSE(player->IsPlaying());
  _page->Purge();
  EXPECT_FALSE(player->Play(nullptr, {0, 5}));
}

TEST_F(PlaybackTest, TheNextPageIsClickedOnTimeUnlessAudioIsStoppedFirst) {
  const auto next = Make<Button>(*_page, Size(50, 50));
  _page->StartNextPageTimer(next, TimeSpan::FromSeconds(3));
  _page->StopAudio();
  _app.AdvanceSeconds(4);
  _page->StartNextPageTimer(next, TimeSpan::FromSeconds(3));
  _app.AdvanceSeconds(2.9);
  // This covers the first timer as well: had the stop not cancelled it, its click would have come
  // within the 4 s above.
  EXPECT_THAT(_app.Dispatched(next->Command()), IsEmpty());
  // Well past the 3 s, one click shows that the timer doesn't repeat.
  _app.AdvanceSeconds(5);
  EXPECT_EQ(_app.Dispatched(next->Command()).size(), 1U);
}

}  // namespace
}  // namespace Testing
