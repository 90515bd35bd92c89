/*
 * Compares mixed, decoded and played sound with values known beforehand from a formula, a straight
 * decode or a clock. The mixer is tested alone by pulling frames from it, and decoded clips are
 * read or mixed the same way. AudioSource is tested on a stepped clock without a device and then
 * on a recorded speaker, whose output shows what was really heard.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>

#include "base/files.h"
#include "engine/audio/audio_decoding.h"
#include "engine/audio/audio_files.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/pcm_clip.h"
#include "support/headless_host.h"
#include "support/recorded_speaker.h"
#include "support/run_tool.h"
#include "support/test_content.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

std::shared_ptr<AudioClip> Level(float level, size_t frames, int sampleRate = MixRate) {
  return std::make_shared<PcmClip>(sampleRate, 1, std::vector<float>(frames, level));
}

/// The left channel of the mixer's next frames.
std::vector<float> RenderLeft(Mixer& mixer, size_t frames) {
  std::vector<float> stereo(frames * MixChannels);
  mixer.Render(stereo);
  std::vector<float> left;
  // Samples of one frame lie side by side, so a step of MixChannels stays on the left. Rendering
  // moves the mixer on, and the next call continues where this one ended.
  for (size_t i = 0; i < stereo.size(); i += MixChannels) left.push_back(stereo[i]);
  return left;
}

/// A low-bit-rate MP3, whose frames borrow heavily from earlier ones, of a function of `t`.
std::filesystem::path MakeMp3(Testing::TestContent& content, const std::string& signal) {
  // The empty file only supplies the path, and "-y" lets ffmpeg overwrite it. The quotes around
  // the signal below keep its commas from ending the filter.
  const std::filesystem::path file = content.Add("builtin/signal.mp3", "");
  const auto result =
      Testing::RunTool({"ffmpeg", "-y", "-f", "lavfi", "-i",
                        "aevalsrc='" + signal + "':s=22050:d=6", "-b:a", "32k", file});
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  return file;
}

TEST(MixerTest, SumsDelaysCutsAndLoopsVoices) {
  Mixer mixer;
  const auto ramp = std::make_shared<PcmClip>(MixRate, 1, std::vector{0.1F, 0.2F, 0.3F});
  const auto loop =
      std::make_shared<Voice>(*ramp, PlayRange{.From = 1.0 / MixRate, .Loop = true}, 1);
  mixer.Add(loop, 0);
  mixer.Add(std::make_shared<Voice>(*Level(1, 100), PlayRange{.To = 2.0 / MixRate}, 0.5F),
            2.0 / MixRate);
  // The loop starts at its second sample but returns to the first: 0.2, 0.3, 0.1, 0.2, 0.3, 0.1.
  // The other voice adds 1 × 0.5 to the third and fourth frames only, as it starts two frames late
  // and is cut after two.
  EXPECT_THAT(RenderLeft(mixer, 6), Pointwise(FloatNear(1e-6), {0.2, 0.3, 0.6, 0.7, 0.3, 0.1}));

  mixer.Remove(*loop);
  for (int i = 0; i < 2; ++i)
    mixer.Add(std::make_shared<Voice>(*Level(0.8F, 1), PlayRange{}, 1), 0);
  // Two voices of 0.8 add up to 1.6, which is limited to 1. Both clips last one frame, so silence
  // follows.
  EXPECT_THAT(RenderLeft(mixer, 2), ElementsAre(1, 0));
}

TEST(MixerTest, ResamplingKeepsItsPhaseAcrossBuffers) {
  constexpr int ClipRate = 32000;
  const auto wave = [](double time) { return std::sin(2 * std::numbers::pi * 440 * time); };
  // Six seconds outlast the five rendered below, so the wave still sounds when it is compared. By
  // then a small slip at each buffer of 512 frames would have added up.
  std::vector<float> samples(ClipRate * 6);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = wave(static_cast<double>(i) / ClipRate);
  Mixer mixer;
  mixer.Add(std::make_shared<Voice>(PcmClip(ClipRate, 1, samples), PlayRange{}, 1), 0);
  while (mixer.RenderedTime() < 5) RenderLeft(mixer, 512);

  const double start = mixer.RenderedTime();
  const std::vector<float> heard = RenderLeft(mixer, 100);
  for (size_t i = 0; i < heard.size(); ++i) {
    ASSERT_NEAR(heard[i], wave(start + static_cast<double>(i) / MixRate), 1e-3) << i;
  }
}

TEST(AudioClipTest, SeeksInAnMp3GiveTheSamplesOfAStraightDecode) {
  Testing::TestContent content;
  const auto clip = LoadAudioClip(MakeMp3(content, "sin(300*t*t)*0.4*gt(mod(t,0.3),0.15)"));
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->Length(), 6, 0.001);
  const std::vector<float> all = clip->Samples(clip->Frames());
  ASSERT_EQ(std::ssize(all), clip->Frames());

  std::mt19937 random(1);
  std::vector<float> block(600);
  for (int i = 0; i < 100; ++i) {
    // The bound keeps the whole block inside the clip, so a full read can be demanded. The fixed
    // seed gives the same positions on every run.
    const size_t frame = random() % (all.size() - block.size());
    // A new reader has decoded nothing yet, so Seek itself must recover what the target frame
    // borrows from earlier ones.
    const auto reader = clip->OpenReader();
    reader->Seek(static_cast<std::int64_t>(frame));
    ASSERT_EQ(reader->Read(block), block.size());
    ASSERT_THAT(block, Pointwise(FloatNear(1e-4), std::span(all).subspan(frame, block.size())))
        << frame;
  }
}

TEST(AudioClipTest, FilesAreSharedUntilTheyChange) {
  Testing::TestContent content;
  const auto file = content.AddTone("builtin/answer.wav", 1);
  const auto first = LoadAudioClip(file);
  EXPECT_EQ(LoadAudioClip(file), first);
  // `first` is still held here, so a lookup by path alone would return the old clip of one second.
  content.AddTone("builtin/answer.wav", 2);
  EXPECT_DOUBLE_EQ(LoadAudioClip(file)->Length(), 2);
  EXPECT_EQ(LoadAudioClip(file.parent_path()), nullptr);
  EXPECT_EQ(LoadAudioClip(content.Add("builtin/text.mp3", "no sound at all")), nullptr);
}

TEST(AudioClipTest, DamagedFilesGiveNoClipOrOneThatCanBePlayed) {
  Testing::TestContent content;
  std::mt19937 random(2);
  for (const char* name : {"builtin/tone.wav", "builtin/tone.mp3"}) {
    const std::string intact = Files::Read(content.AddTone(name, 0.3));
    for (int i = 0; i < 200; ++i) {
      std::string bytes = intact.substr(0, 1 + random() % intact.size());
      // Odd rounds damage bytes anywhere, even rounds only within the first 64, where the headers
      // are. At least one byte is kept, so `reach` is never zero.
      const size_t reach = i % 2 ? bytes.size() : std::min<size_t>(bytes.size(), 64);
      for (int k = 0; k < 3; ++k) bytes[random() % reach] = static_cast<char>(random());
      const auto clip = DecodeAudio(bytes);
      if (!clip) continue;
      Mixer mixer;
      mixer.Add(std::make_shared<Voice>(*clip, PlayRange{.From = 0.05, .Loop = true}, 1), 0);
      // The comparison also fails for a sample that is not a number.
      for (const float sample : RenderLeft(mixer, 2000)) ASSERT_LE(std::abs(sample), 1);
    }
  }
}

TEST(AudioSourceTest, WithoutADeviceItTakesItsTimeOnTheClock) {
  Testing::HeadlessHost host;
  const auto pass = [&](double seconds) { host.StepBy(TimeSpan::FromSeconds(seconds)); };
  AudioSource source;
  source.SetClip(Level(0, 4000, 1000));

  // The clip lasts 4000 / 1000 = 4 seconds, which cuts the end of 99 down to 4. A quarter second
  // of the delay passes before the pause and a quarter after it, so the remaining second of the
  // 1.25 moves the time from 1 to 2.
  source.Play({.From = 1, .To = 99}, 0.5);
  pass(0.25);
  source.Pause();
  pass(10);
  EXPECT_FALSE(source.IsPlaying());
  source.Resume();
  pass(1.25);
  EXPECT_NEAR(source.Time(), 2, 1e-6);
  pass(1.999);
  EXPECT_TRUE(source.IsPlaying());
  pass(0.001);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 4);

  source.Play({.Loop = true});
  pass(9);
  EXPECT_TRUE(source.IsPlaying());
  // Nine seconds are two full rounds of four and one second more.
  EXPECT_NEAR(source.Time(), 1, 1e-6);
  source.Stop();
  EXPECT_EQ(source.Time(), 0);
}

TEST(AudioSourceTest, TheDevicePlaysOnlyTheRangeThatWasAskedOfAnMp3) {
  Testing::TestContent content;
  AudioSource source;
  // Only the range asked for sounds at 500 Hz and all around it is 3000 Hz, so any spill at either
  // end raises the measured pitch.
  source.SetClip(LoadAudioClip(MakeMp3(content, "0.5*sin(2*PI*t*if(between(t,4,4.2),500,3000))")));
  Testing::RecordedSpeaker speaker;

  source.Play({.From = 4, .To = 4.2});
  ASSERT_TRUE(speaker.PlayUntil([&] {
    EXPECT_GE(source.Time(), 4);
    return !source.IsPlaying();
  }));
  source.Stop();
  // Five milliseconds of the neighbouring tone would raise the pitch by a third.
  EXPECT_THAT(speaker.PitchesHeard(),
              ElementsAre(testing::AllOf(testing::Gt(480), testing::Lt(540))));
}

TEST(AudioSourceTest, ASoundStillEndsOnADeviceThatHasStalled) {
  // At this pace the device would need minutes for the clip.
  setenv("SDL_DISKAUDIODELAY", "2500", 1);
  // The delay has to be set before the speaker opens its device, and is removed at once so that
  // later tests run at the usual pace.
  const Testing::RecordedSpeaker speaker;
  unsetenv("SDL_DISKAUDIODELAY");

  AudioSource source;
  source.SetClip(Level(0.5F, MixRate));
  source.Play({});
  EXPECT_TRUE(speaker.PlayUntil([&] { return !source.IsPlaying(); }));
}

}  // namespace
}  // namespace Engine
