/*
 * Checks recording from a microphone, playing the result back and writing it as a WAV file. A
 * FedMicrophone in scope supplies the samples at the pace of the frame clock, so it has to exist
 * before Record starts. The ends of recording and playback are observed through the recording's
 * finish command.
 */
#include "resources/media/sound_recording.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/audio/audio_source.h"
#include "resources/media/wav_file.h"
#include "support/fed_microphone.h"
#include "support/run_tool.h"
#include "support/test_app.h"

namespace Quendry {
namespace {

using Testing::FedMicrophone;

class SoundRecordingTest : public testing::Test {
 protected:
  // Stepping the clock makes the samples for that time fall due, and Stop then ends the recording
  // at that length.
  Ref<SoundRecording> Record(double seconds) {
    const auto recording = Make<SoundRecording>(*_view);
    recording->StartRecording();
    _app.StepBy(TimeSpan::FromSeconds(seconds));
    recording->Stop();
    return recording;
  }

  Testing::TestApp _app;
  Ref<View> _view = _app.Show<View>();
};

TEST_F(SoundRecordingTest, IsSavedAtTheDevicesRateWithTheRecordedLength) {
  // 44100 is taken whenever the device's range allows it, otherwise the nearest end of the range.
  // An upper bound of 0 sets no limit, as in the first and last cases.
  const std::pair<Engine::RateRange, int> cases[] = {{{0, 0}, 44100},
                                                     {{8000, 48000}, 44100},
                                                     {{48000, 96000}, 48000},
                                                     {{8000, 22050}, 22050},
                                                     {{8000, 0}, 44100}};
  for (const auto& [rates, chosen] : cases) {
    const FedMicrophone microphone(0.25F, rates);
    Record(2)->Save("Voice/answer");
    const auto probe = Testing::RunTool({"ffprobe", "-show_entries",
                                         "stream=codec_name,sample_rate,channels,duration", "-of",
                                         "csv=p=0", _app.DataFolder() / "Voice/answer.wav"});
    EXPECT_EQ(probe.output, fmt::format("pcm_s16le,{},1,2.000000\n", chosen));
  }

  const FedMicrophone microphone;
  Record(1)->Save("loud.WAV");
  // The given extension is kept in its own case. The size is a header of 44 bytes plus two bytes
  // for each sample of one second.
  EXPECT_EQ(Files::Read(_app.DataFolder() / "loud.WAV").size(), 44 + 2 * 44100);
}

TEST_F(SoundRecordingTest, EndsByItselfAtItsGreatestLength) {
  const FedMicrophone microphone;
  const auto recording = Make<SoundRecording>(*_view);
  recording->StartRecording();
  _app.AdvanceSeconds(4.9);
  EXPECT_TRUE(recording->IsRecording());
  // 4.9 seconds have passed, so the limit of 5 falls within this wait.
  _app.WaitForCommand(recording->FinishCommand(), 0.2);
  EXPECT_TRUE(recording->Finished());
  EXPECT_EQ(recording->RecordingSize(), 5);
}

TEST_F(SoundRecordingTest, PlaysBackOnlyWhatWasRecorded) {
  const FedMicrophone microphone;
  const Ref<SoundRecording> recording = Record(2);
  recording->Play();
  // Playback must end at 2 seconds and not run on to the greatest length of 5.
  _app.AdvanceSeconds(1.9);
  EXPECT_TRUE(recording->Native().IsPlaying());
  _app.WaitForCommand(recording->FinishCommand(), 0.2);
}

TEST_F(SoundRecordingTest, TellsSpeechFromSilence) {
  // The sign does not matter: -0.01 is loud enough, 0.004 is not.
  for (const auto& [level, audible] : {std::pair{0.0F, false}, {0.004F, false}, {-0.01F, true}}) {
    const FedMicrophone microphone(level);
    EXPECT_EQ(Record(0.5)->DidRecordingWork(), audible) << level;
  }
}

TEST_F(SoundRecordingTest, WithoutAMicrophoneNothingIsRecordedAndNobodyWaits) {
  const auto recording = Make<SoundRecording>(*_view);
  recording->StartRecording();
  // The finish command comes even though nothing was recorded, so whoever waits for it goes on.
  _app.WaitForCommand(recording->FinishCommand(), 0.1);
  EXPECT_FALSE(recording->DidRecordingWork());
  EXPECT_EQ(recording->Duration(), TimeSpan::Zero());

  _app.ExpectLog("SoundRecording.Save no audio");
  recording->Save("answer");
  EXPECT_FALSE(Files::IsFile(_app.DataFolder() / "answer.wav"));
}

TEST(WavFileTest, SamplesAreLimitedAndCutTowardZero) {
  // Values beyond 1 are limited first and then scaled by 32767. So 0.5 gives 16383.5, cut to
  // 16383, which is FF 3F with the low byte first, and -0.5 gives -16383, or 01 C0.
  const std::vector<float> samples = {1, -1, 0.5F, -0.5F, 1.5F, -7};
  EXPECT_EQ(EncodeWav(samples, 8000, 1).substr(44),
            "\xFF\x7F\x01\x80\xFF\x3F\x01\xC0\xFF\x7F\x01\x80");
}

}  // namespace
}  // namespace Quendry
