/*
 * Checks that words light up when their tones are heard, not merely when the app thinks they are
 * played. The fixture makes a long recording with a tone every quarter second, and texts are timed
 * so that each word begins on a tone. A test clicks a text, records the sound output along with
 * the lit word of each frame, and then compares the two on the output's own clock.
 */
#include "engine/audio/audio_output.h"
#include "support/recorded_speaker.h"
#include "support/run_tool.h"
#include "talking_fixture.h"

namespace Testing {
namespace {

constexpr double MostLate = 0.040;
constexpr double MostEarly = 0.060;
/// A tone of 0.1 seconds begins at every multiple of this.
constexpr double WordLength = 0.25;

/// Judges the lighting by the samples that reach the sound card. Frames are placed on the card's
/// timeline, so a slow machine sees fewer of them but no other result.
class TimingTest : public TalkingFixture {
 protected:
  struct Frame {
    double begins;
    double ends;
    std::string lit;
  };

  TimingTest() {
    const auto file = _content.Add("builtin/tones.mp3", "");
    // The tone is let through while the time modulo 0.25 is below 0.1. The 183 seconds reach past
    // the latest text, whose last word ends at 182.
    const std::string tones = "aevalsrc='0.5*sin(2*PI*800*t)*lt(mod(t,0.25),0.1)':s=22050:d=183";
    const ToolResult made =
        RunTool({"ffmpeg", "-y", "-f", "lavfi", "-i", tones, "-b:a", "32k", file});
    EXPECT_EQ(made.exitCode, 0) << made.errors;
    _page->SetSound(Make<SpeechResource>(_builtIn, "", "tones.mp3"));
  }

  void ExpectInStep(const Strings& words, const std::function<void()>& start) {
    RecordedSpeaker speaker;
    const auto heardTime = [] { return Engine::AudioOutput::Current()->HeardTime(); };
    std::vector<Frame> frames;
    // Finishing ends the recording below, so an entry left from an earlier run would end it after
    // one frame.
    _page->Finished.clear();
    start();
    ASSERT_TRUE(speaker.PlayUntil([&] {
      const double begins = heardTime();
      _app.Step();
      frames.push_back({begins, heardTime(), Lit()});
      return !_page->Finished.empty();
    }));

    const std::vector<double> onsets = speaker.OnsetsHeard();
    ASSERT_GE(onsets.size(), words.size());
    for (size_t i = 0; i < words.size(); ++i) {
      EXPECT_NEAR(onsets[i] - onsets[0], double(i) * WordLength, 0.002) << "The stream broke";
      // Every frame is held against every word, so the words of one call must differ from each
      // other.
      for (const Frame& frame : frames) ExpectLitOnTime(frame, words[i], onsets[i]);
    }
  }

  static void ExpectLitOnTime(const Frame& frame, const std::string& word, double onset) {
    if (frame.ends < onset - MostEarly) EXPECT_NE(frame.lit, word) << "early";
    // For an onset at 0.5, a frame that ends before 0.44 must not show the word, and a frame that
    // lies wholly between 0.54 and 0.69 must show it. Frames in between may show either.
    if (frame.begins > onset + MostLate && frame.ends < onset + WordLength - MostEarly) {
      EXPECT_EQ(frame.lit, word) << "late";
    }
  }
};

TEST_F(TimingTest, WordsLightWithTheirTonesAtTheStartThreeMinutesInAndAfterAJump) {
  const auto early = AddText(Timed("a b c d", 250, 250));
  const auto late = AddText(Timed("e f g h", 181000, 250));
  const auto middle = AddText(Timed("i j k l m", 90000, 250));
  ExpectInStep({"a", "b", "c", "d"}, [&] { early->Click(); });
  ExpectInStep({"e", "f", "g", "h"}, [&] { late->Click(); });
  // Segment 2 is "k", at 90.5 seconds, so playing starts inside the text and the first onset
  // belongs to "k".
  ExpectInStep({"k", "l", "m"}, [&] { middle->Segments().at(2)->Click(2); });
}

}  // namespace
}  // namespace Testing
