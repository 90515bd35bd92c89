/*
 * Compiles scores written as text into MP3 files and measures the sound after an independent
 * decoder has read it. The first test checks length, onset, level and pitch. The others check that
 * faults name their line and that the encoder refuses a bit rate too low for its tag.
 */
#include "content/art/scores.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "compiler_fixture.h"
#include "support/run_tool.h"

namespace Content {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ScoresTest = Testing::CompilerFixture;

std::vector<float> DecodeWithFfmpeg(const std::filesystem::path& file) {
  const std::string bytes =
      Testing::RunTool({"ffmpeg", "-v", "error", "-i", file, "-f", "f32le", "-"}).output;
  // The output is raw 32-bit floats, so four bytes make one sample.
  std::vector<float> samples(bytes.size() / sizeof(float));
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

TEST_F(ScoresTest, ANoteComesBackOnTimeAtItsPitchAndLevel) {
  constexpr ptrdiff_t Second = 44100;
  WriteSource("sounds/test.txt", "sound note.mp3 120 -20\nkeys 0 2 1 - A4\n");
  ASSERT_THAT(Compile(AddScores).errors, IsEmpty());

  const std::vector<float> samples = DecodeWithFfmpeg(OutputPath("builtin/note.mp3"));
  ASSERT_EQ(std::ssize(samples), 2 * Second);
  const auto onset = std::ranges::find_if(samples, [](float sample) { return sample > 0.01; });
  // The onset may lie from 0 to 300 samples after the full second, which is about 7 milliseconds.
  EXPECT_NEAR(onset - samples.begin(), Second + 150, 150);
  // A peak of 0.1 is 20 decibels below full scale.
  EXPECT_NEAR(std::ranges::max(samples), 0.1, 0.01);

  int cycles = 0;
  for (auto sample = onset; sample != onset + Second / 2; ++sample) {
    // Counts the upward crossings of zero, one per cycle. A4 has 440 a second, so half a second
    // has 220.
    if (sample[0] < 0 && sample[1] >= 0) ++cycles;
  }
  EXPECT_NEAR(cycles, 220, 1);
}

TEST_F(ScoresTest, AFaultIsReportedWithItsLine) {
  for (const char* line : {"tuba 0 1 1 C4", "keys 0 1 1 H4", "keys -1 1 1 C4", "keys 0 x 1 C4"}) {
    WriteSource("sounds/test.txt", std::string("sound a.mp3 60 -9\n# A remark\n") + line);
    EXPECT_THAT(Compile(AddScores).errors, ElementsAre(HasSubstr("test.txt:3: error:"))) << line;
  }
}

TEST(Mp3Test, ABitRateThatWouldDropTheTagIsRefused) {
  const Audio silence{32000, std::vector<float>(3200)};
  // At 32000 samples a second, an MP3 frame has 144 bytes at 32 kbit/s and 216 at 48. The tag,
  // marked "Info", has to fit in one frame.
  EXPECT_THROW(EncodeMp3(silence, 32), std::runtime_error);
  EXPECT_THAT(EncodeMp3(silence, 48), HasSubstr("Info"));
}

}  // namespace
}  // namespace Content
