/*
 * Taps, double-taps and scans one sentence whose words react differently: plain ones are spoken, a
 * glossary word opens its definition, a music word shows loudness and a long word is split into
 * syllables. The constructor first lays down the recordings and indexes, then Build attaches
 * narration, glossary and text to the page. Build stands apart because the last test needs a fresh
 * page after each round. The app's Step, Advance and Watch calls move playback along, so the order
 * of those calls decides what is lit at an assertion.
 */
#include "frame/scanning/scan_group.h"
#include "frame/window/window.h"
#include "resources/media/sound.h"
#include "talking_fixture.h"
#include "talkingbook/document/glossary.h"
#include "talkingbook/popups/glossary_popup.h"
#include "talkingbook/popups/music_popup.h"
#include "ui/canvas/canvas_sprite.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// "A kite hums over Robots." with a glossary word, a music word and a word with syllables.
class InputTest : public TalkingFixture {
 protected:
  InputTest() {
    AddRecordings("a kite hums over robots void");
    _content.Add("builtin/Words/Ann/hums.mp3.sync", std::string(40, '\x7F'));
    _content.Add("builtin/Words/Ann/Syllables/syllables.xml",
                 "<Syllables><word id='ro-bots'/></Syllables>");
    _content.AddTone("builtin/Words/Ann/Syllables/ro-bots.wav", 3);
    _content.AddTone("builtin/definitions.wav", 3);
    _content.AddTone("builtin/narration.wav", 8);
    // "void" has an entry without any words, for the case where there is nothing to open.
    _content.Add("builtin/glossary.xml",
                 "<glossary AudioSource='definitions.wav'><entry key='kite'>" +
                     Timed("Flying toy", 20) + "</entry><entry key='void'/></glossary>");
    Build();
  }

  void Build() {
    _page->SetSound(Make<SpeechResource>(_builtIn, "", "narration.wav"));
    _page->SetGlossary(Make<Glossary>(_builtIn, "", nullptr, _font, false));
    // Puts the text back at the same height when Build runs again.
    _nextY = 0;
    // Only the phrase has a start; each later word begins where the one before ends, so "kite"
    // runs from 0.5 to 0.9 s.
    _text = AddText(
        "<phrase AudioStart='100'><word AudioEnd='500'>A</word>"
        "<word glossary='true' AudioEnd='900'>kite</word>"
        "<word music='true' AudioEnd='1300'>hums</word><word AudioEnd='1700'>over</word>"
        "<word AudioEnd='2100'>Robots.</word></phrase>");
  }

  /// Those not yet purged.
  int SoundsOnPage() const {
    int count = 0;
    // A named function object, because a lambda can't call itself by its own name. The children of
    // a destroyed node are still visited.
    const std::function<void(const Engine::Node&)> visit = [&](const Engine::Node& node) {
      if (node.Name() == "Sound" && !node.Destroyed()) ++count;
      for (const auto& child : node.Children()) visit(*child);
    };
    visit(*_page->SceneObject());
    return count;
  }

  Ref<TalkingText> _text;
};

TEST_F(InputTest, ATapSpeaksOneWordAndADoubleTapReadsOn) {
  _app.Tap("over");
  EXPECT_THAT(Watch(1), ElementsAre("over"));
  const CommandInfo finished = _app.WaitForCommand(TalkingText::SingleWordFinished());
  EXPECT_EQ(finished.Info().AsObject<TalkingSegment>()->ToString(), "over");
  // A word spoken by itself sends its own command but doesn't count as a finished text.
  EXPECT_THAT(_page->Finished, IsEmpty());

  // Each press lands exactly that long after the one before.
  const Point over = _app.Locate("over");
  TimeSpan lastPress;
  // The wait is one frame short, which leaves the last frame to the press itself. The moment is
  // noted before the release, so intervals run from press to press.
  const auto tapAfter = [&](double seconds) {
    const TimeSpan press = lastPress + TimeSpan::FromSeconds(seconds);
    _app.Advance(press - Window::Now() - TimeSpan::FromMilliseconds(TestApp::FrameMilliseconds));
    _app.Press(over);
    lastPress = Window::Now();
    _app.Release();
  };

  tapAfter(1);
  // At 0.4 s after the first press this makes a double tap, which reads from the tapped word to
  // the end of the text.
  tapAfter(0.4);
  EXPECT_THAT(Watch(2), ElementsAre("over", "Robots."));
  EXPECT_EQ(_page->Finished.size(), 1U);

  // The double tap used up the first tap, so the third one is a tap of its own, which stops.
  tapAfter(1);
  tapAfter(0.4);
  _app.Step();
  ASSERT_TRUE(_text->IsSpeechPlaying());
  tapAfter(0.3);
  EXPECT_FALSE(_text->IsSpeechPlaying());
  EXPECT_THAT(Watch(1), IsEmpty());
}

TEST_F(InputTest, ATapStopsAReadingAndAnInactiveTextIgnoresIt) {
  _text->Click();
  // The tap falls on another word, but while a reading runs it only stops it and doesn't start
  // "over".
  _app.Tap("over");
  EXPECT_FALSE(_text->IsSpeechPlaying());

  _text->SetActive(false);
  _app.Press("A");
  // The flag is shared by all texts. It goes up even for a press that an inactive text ignores,
  // and has dropped again once the time watched below has passed.
  EXPECT_TRUE(TalkingText::HandlingMouseClick());
  EXPECT_THAT(Watch(1), IsEmpty());
  EXPECT_FALSE(TalkingText::HandlingMouseClick());
}

TEST_F(InputTest, WordByWordDoesNotStickOnAWordWithoutARecording) {
  const auto text = AddText(Timed("silent over", 3000));
  text->SetStyle(NarrationStyle::WordByWord);
  // The double click begins on a word without a recording. The text must not count as playing
  // while it waits for a sound that can't end.
  text->Segments().front()->Click(2);
  EXPECT_FALSE(text->IsSpeechPlaying());
}

TEST_F(InputTest, AGlossaryWordIsSpokenAndThenItsDefinitionUnderIt) {
  _app.Tap("kite");
  _app.Step(2);
  EXPECT_GT(_app.Locate("Flying").Y, _app.Locate("kite").Y + _font->Height());
  // The glossary word stays lit while the words of its definition light up one after another
  // beside it, and it is the last to go dark.
  EXPECT_THAT(Watch(0.5), ElementsAre("kite", "kite Flying"));
  EXPECT_EQ(_app.Find<TalkingSegment>("Flying")->GetColor(), Colors::Black);
  EXPECT_THAT(Watch(2.5), ElementsAre("kite Flying", "kite toy", "kite"));
  EXPECT_FALSE(_app.Find<GlossaryPopup>());
  EXPECT_FALSE(_text->IsSpeechPlaying());
}

TEST_F(InputTest, ADefinitionWithoutWordsOpensNothing) {
  // The word has a recording and a glossary entry, so only the empty definition keeps the popup
  // away.
  AddText("<phrase AudioStart='100'><word glossary='true' AudioEnd='500'>void</word></phrase>");
  _app.Tap("void");
  _app.Step(2);
  EXPECT_FALSE(_app.Find<GlossaryPopup>());
  EXPECT_EQ(Lit(), "void");
}

TEST_F(InputTest, AMusicWordShowsItsLoudnessWhileItPlays) {
  _app.Tap("hums");
  _app.Step(2);
  const Rect bars = _app.Find<CanvasSprite>()->Owner()->ActualBounds();
  const auto brightnessOfBar = [&](int bar) {
    // Samples the middle of a bar, taking bars as 10 wide: bar 2 is read 25 from the left edge and
    // bar 20 at 205. A sum of 3 * 255 is pure white.
    const auto color = _app.ColorAt({bars.X + bar * 10 + 5, bars.Y + 10});
    return color.r + color.g + color.b;
  };
  EXPECT_EQ(brightnessOfBar(20), 3 * 255);
  EXPECT_LT(brightnessOfBar(2), 3 * 255);
  _app.AdvanceSeconds(0.5);
  EXPECT_FALSE(_app.Find<MusicPopup>());
}

TEST_F(InputTest, SyllablesLightOneASecondAndThenTheWordIsSpoken) {
  const auto isLit = [&](const char* syllable) {
    return _app.Find<Text>(syllable)->BackColor().A != 0;
  };
  // Counted before the tap, so that a player left over from the syllables shows up as a difference
  // at the end.
  const int sounds = SoundsOnPage();
  _app.Tap("Robots.");
  // The light passes from the first syllable to the second between the samples at 1.8 and 2.2 s.
  // Meanwhile the syllables stand in place of the word, with its capital and full stop.
  _app.AdvanceSeconds(1.8);
  EXPECT_FALSE(_app.Shows("Robots."));
  EXPECT_TRUE(isLit("Ro") && !isLit("bots."));
  _app.AdvanceSeconds(0.4);
  EXPECT_TRUE(!isLit("Ro") && isLit("bots."));
  EXPECT_THAT(Watch(2), ElementsAre("Robots."));
  EXPECT_FALSE(_app.Shows("Ro"));
  EXPECT_EQ(_app.Dispatched(TalkingText::SingleWordFinished()).size(), 1U);
  EXPECT_EQ(SoundsOnPage(), sounds) << "The syllables' recording is left behind";
}

TEST_F(InputTest, ScanningWaitsUntilASelectedTextHasBeenRead) {
  // At 2000 ms a word this text lasts until 6.5 s in the clip, which gives scanning ample time to
  // move on too early.
  const auto second = AddText(Timed("The end", 2500, 2000));
  const auto other = AddText(Timed("Other", 7000));
  _text->SetLinkToPlayback(second);
  for (const auto& text : {_text, second, other}) _page->Scanning()->Add(text);
  _app.UseSwitches(ScanType::SingleSwitch, AuditoryCueType::Speech);
  _app.ScanTo(_text);
  _app.PressSelectSwitch();
  _app.WaitFor([&] {
    // Checked on each poll, as the highlight must not reach the third text before the linked pair
    // has been read.
    EXPECT_NE(_app.Highlighted(), other);
    return !_page->Finished.empty();
  });
  EXPECT_THAT(_page->Finished, ElementsAre("The end"));
  _app.ScanTo(other);
}

TEST_F(InputTest, ThePageCanGoAtAnyMoment) {
  // Word, clicks and seconds until the page goes. They catch a single word, a reading in progress,
  // a definition, music, syllables, and the word spoken after its 3 s of syllables.
  const std::tuple<std::string, int, double> moments[] = {
      {"over", 1, 0.1}, {"A", 2, 0.6},       {"kite", 1, 0.1},    {"kite", 1, 0.6},
      {"hums", 1, 0.1}, {"Robots.", 1, 0.6}, {"Robots.", 1, 3.6},
  };
  for (const bool withItsOwner : {false, true}) {
    for (const auto& [word, clicks, seconds] : moments) {
      SCOPED_TRACE(word);
      const auto owner = _app.Show<View>();
      owner->AddView(*_page);
      _app.Find<TalkingSegment>(word)->Click(clicks);
      _app.AdvanceSeconds(seconds);
      ASSERT_TRUE(_text->IsSpeechPlaying());
      // Either the page goes first and its owner after it, or the owner takes the page along.
      if (!withItsOwner) _page->Purge();
      owner->Purge();
      _app.Step(3);
      EXPECT_FALSE(_text->IsSpeechPlaying());
      EXPECT_FALSE(_app.Find<WordPopup>());
      EXPECT_FALSE(_page->GlossarySound()) << "The glossary's player outlives the page";
      EXPECT_THAT(_page->Finished, IsEmpty());
      // The purged page can't be used again, so the next round gets a new one with its own sound,
      // glossary and text.
      _page = _app.Show<Page>();
      Build();
    }
  }

  // And while a switch has it read, with the scanning highlight on it.
  _page->Scanning()->Add(_text);
  _app.UseSwitches(ScanType::SingleSwitch, AuditoryCueType::Speech);
  _app.ScanTo(_text);
  _app.PressSelectSwitch();
  _app.AdvanceSeconds(0.6);
  ASSERT_TRUE(_text->IsSpeechPlaying());
  _page->Purge();
  _app.AdvanceSeconds(3);
  EXPECT_FALSE(_text->IsSpeechPlaying());
  EXPECT_THAT(_page->Finished, IsEmpty());
}

}  // namespace
}  // namespace Testing
