/*
 * Synthesises short sentences with each voice and measures the clips that come back. The first
 * tests check token times, loudness and independence from other clips in the batch. The last one
 * goes through the recorder, with a pronunciation table and a cache on disk, to see that a changed
 * table leads to a new recording and the old table to the old one.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "content/core/files.h"
#include "content/speech/recorder.h"

namespace Content {
namespace {

// Gives the root mean square of the samples between two times in seconds. The range must hold at
// least one sample and end within the clip, since `at` throws beyond it.
double LoudnessOf(const Clip& clip, double start, double end) {
  const auto first = static_cast<size_t>(start * clip.audio.sampleRate);
  const auto last = static_cast<size_t>(end * clip.audio.sampleRate);
  double energy = 0;
  for (size_t index = first; index < last; ++index) {
    energy += std::pow(clip.audio.samples.at(index), 2);
  }
  return std::sqrt(energy / static_cast<double>(last - first));
}

class SpeechTest : public testing::TestWithParam<Voice> {
 protected:
  // Each call overwrites the same file, then reads the table from it.
  Pronunciations Table(std::string_view lines) const {
    WriteFile(_folder.Path() / "table.txt", lines);
    return Pronunciations(_folder.Path() / "table.txt");
  }

  ScratchFolder _folder;
};

TEST_P(SpeechTest, TokenTimesTellWordsFromPausesAndTheClipIsCutClose) {
  const Clip clip = Synthesise(GetParam(), {"when morning came, a wolf's paw was warm."}, {}).at(0);

  ASSERT_EQ(clip.tokens.size(), 8u);
  const TimeRange came = clip.tokens[2];
  const double pauseEnd = clip.tokens[3].start;
  // The measurement below leaves out 0.03 seconds at each end of the pause. A pause above 0.08
  // leaves at least 0.02 to measure.
  ASSERT_GT(pauseEnd - came.end, 0.08);
  EXPECT_LT(LoudnessOf(clip, came.end + 0.03, pauseEnd - 0.03),
            LoudnessOf(clip, came.start, came.end) / 3);

  const double length = static_cast<double>(clip.audio.samples.size()) / clip.audio.sampleRate;
  EXPECT_LT(clip.tokens.front().start, 0.05);
  // Allows from 0 to 0.1 seconds of sound after the last token.
  EXPECT_NEAR(length - clip.tokens.back().end, 0.05, 0.05);
  EXPECT_NEAR(LoudnessOf(clip, 0, length - 0.001), 0.09, 0.01);
}

TEST_P(SpeechTest, AClipDoesNotDependOnItsNeighbours) {
  const std::vector<Clip> clips = Synthesise(GetParam(), {"fish.", "six seas.", "fish."}, {});
  EXPECT_TRUE(clips.at(0).audio.samples == clips.at(2).audio.samples);
}

TEST_P(SpeechTest, TheTableOverrulesTheVoiceAndTheCache) {
  const auto record = [&](std::string_view table) {
    // The recorders share one cache folder, and each gets its own table. A cache that looked only
    // at the text would give the second recorder the first one's sound.
    const Recorder recorder(Cache(_folder.Path() / "cache"), Table(table));
    return recorder.RecordTogether(GetParam(), {{"they have read it.", 0}});
  };
  const Recording usual = record("read: r eh1 d");
  const Recording longer = record("read: r iy1 d ih0 ng z");

  // Token 2 is "read", the third word of the sentence.
  const auto lengthOfRead = [](const Recording& recording) {
    return recording.tokens.at(2).end - recording.tokens.at(2).start;
  };
  EXPECT_GT(lengthOfRead(longer), lengthOfRead(usual) + 0.1);
  const Recording cached = record("read: r eh1 d");
  EXPECT_TRUE(cached.mp3 == usual.mp3);
  EXPECT_EQ(lengthOfRead(cached), lengthOfRead(usual));
}

INSTANTIATE_TEST_SUITE_P(BothVoices, SpeechTest, testing::ValuesIn(AllVoices),
                         [](const auto& voice) { return std::string(NameOf(voice.param)); });

}  // namespace
}  // namespace Content
