/*
 * Checks video playback: starting position, captions, seeking, sound, stopping and files that
 * cannot be played. MakeVideo renders a clip whose color and tone both change at second 4, so a
 * pixel or a pitch tells which part is playing. The tests move the app's clock on and count the
 * dispatched end commands.
 */
#include "resources/media/video.h"

#include <gmock/gmock.h>

#include "engine/video/video_player.h"
#include "resources/video_resource.h"
#include "support/recorded_speaker.h"
#include "support/run_tool.h"
#include "support/test_app.h"
#include "support/test_content.h"

namespace Quendry {
namespace {

constexpr auto Seconds = TimeSpan::FromSeconds;
const Rect Bounds(100, 100, 640, 300);

class VideoTest : public testing::Test {
 protected:
  /// Ten seconds at 25 frames a second: red with a low tone until second 4, then blue with a high.
  Ref<Video> MakeVideo(bool exitOnClick = false, bool withSound = true) {
    // Adding an empty file first yields the path, and `-y` lets ffmpeg write over it.
    const auto made = Testing::RunTool(
        {"ffmpeg", "-y", "-filter_complex",
         std::string("color=red:s=64x48:r=25:d=4[a];color=blue:s=64x48:r=25:d=6[b];[a][b]concat") +
             (withSound ? ";aevalsrc='0.5*sin(2*PI*t*if(lt(t,4),300,900))':d=10" : ""),
         _content.Add("streaming/clip.mp4", "")});
    EXPECT_EQ(made.exitCode, 0) << made.errors;
    return Make<Video>(*_view, Make<VideoResource>("clip.mp4", 64, 48), Bounds, exitOnClick, false);
  }

  bool ShowsBlue() {
    const Engine::Rgba color = _app.ColorAt({Bounds.Center().X, Bounds.Center().Y});
    // Red and blue must differ clearly, so a black or empty picture fails here instead of passing
    // for red.
    EXPECT_GT(std::abs(color.b - color.r), 200);
    return color.b > color.r;
  }

  size_t Ends(const Ref<Video>& video) {
    return _app.Dispatched(video->VideoEndedCommand()).size();
  }

  Testing::TestContent _content;
  Testing::TestApp _app;
  Ref<View> _view = _app.Show<View>();
};

TEST_F(VideoTest, PlaysFromAPositionShowsItsCaptionsAndEndsOnce) {
  const Ref<Video> video = MakeVideo();
  video->SetVttContent(
      "WEBVTT\r\nKind: captions\r\n\r\n\r\n00:00:03.000 --> 00:00:03.800\r\nHello\r\nthere\r\n\r\n"
      "00:00:04.500 --> 00:00:10.000\r\nBye\r\n");
  video->SetClosedCaptioning(true);
  int lastFrames = 0;
  video->AddVideoEndEvent([&] { ++lastFrames; });

  video->Play(Seconds(3));
  _app.WaitFor([&] { return video->IsOk(); });
  // Second 3 at 25 frames a second is frame 75.
  EXPECT_EQ(video->NativePlayer().Frame(), 75);
  EXPECT_EQ(video->Duration(), Seconds(10));
  // Now at 3.5, inside the first caption, whose two lines are shown joined by a space.
  _app.AdvanceSeconds(0.5);
  EXPECT_FALSE(ShowsBlue());
  EXPECT_TRUE(_app.Shows("Hello there"));
  _app.SaveScreenshot("video");
  // At 4.2 the picture has changed, and neither caption applies between 3.8 and 4.5.
  _app.AdvanceSeconds(0.7);
  EXPECT_TRUE(ShowsBlue());
  EXPECT_THAT(_app.VisibleTexts(), testing::IsEmpty());
  // At 9.8 the second caption is still up and the end has not come.
  _app.AdvanceSeconds(5.6);
  EXPECT_TRUE(_app.Shows("Bye"));
  EXPECT_EQ(Ends(video), 0);

  // Well past second 10, so a repeated end would show in both counts.
  _app.AdvanceSeconds(3);
  EXPECT_EQ(Ends(video), 1);
  EXPECT_EQ(lastFrames, 1);
  EXPECT_FALSE(video->IsPlaying());
  EXPECT_FALSE(_app.Shows("Bye"));
}

TEST_F(VideoTest, PausesSeeksAndGoesOnWithoutSound) {
  const Ref<Video> video = MakeVideo(false, false);
  // A start beyond the end, paused at once, must not be reported as an end.
  video->Play(Seconds(99));
  video->Pause();
  _app.AdvanceSeconds(1);
  EXPECT_EQ(Ends(video), 0);

  video->Play(Seconds(8));
  _app.AdvanceSeconds(1);
  video->Pause();
  // 3.96 is frame 99, the last red one. Twenty paused seconds must not move it.
  video->SetPosition(Seconds(3.96));
  EXPECT_EQ(video->Position(), Seconds(3.96));
  _app.AdvanceSeconds(20);
  EXPECT_FALSE(ShowsBlue());
  video->SetPosition(Seconds(4));
  // Second 4 is frame 100, the first blue one. A few frames are allowed for it to appear while
  // still paused.
  _app.Step(3);
  EXPECT_TRUE(ShowsBlue());

  video->Resume();
  // 6 seconds are left from second 4, so the end falls between 5.9 and 6.1. The clip has no sound
  // whose clock could set the pace.
  _app.AdvanceSeconds(5.9);
  EXPECT_EQ(Ends(video), 0);
  _app.WaitForCommand(video->VideoEndedCommand(), 0.2);
}

TEST_F(VideoTest, ItsSoundFollowsTheSeek) {
  const Ref<Video> video = MakeVideo();
  Testing::RecordedSpeaker speaker;
  video->Play(Seconds(9.7));
  ASSERT_TRUE(speaker.PlayUntil([&] {
    _app.Step();
    return Ends(video) == 1;
  }));
  // Only the tone of 900 may be heard. Sound that started from the beginning would add the one of
  // 300.
  EXPECT_THAT(speaker.PitchesHeard(),
              testing::ElementsAre(testing::AllOf(testing::Gt(860), testing::Lt(940))));
}

TEST_F(VideoTest, APressOrAKeyStopsItWithoutAnEnd) {
  const Ref<Video> video = MakeVideo(true);
  video->Play();
  _app.Tap(video);
  EXPECT_FALSE(video->IsPlaying());
  video->Play();
  _app.PressKey(Engine::KeyCode::Escape);
  EXPECT_FALSE(video->IsPlaying());
  // Longer than the whole clip, so a video that was merely hidden would have sent its end by now.
  _app.AdvanceSeconds(11);
  EXPECT_EQ(Ends(video), 0);
}

TEST_F(VideoTest, AnUnplayableFileIsLoggedAndEnds) {
  // A damaged file, one with sound but no picture, and one that does not exist. Each still sends
  // its end, so nobody waits for it in vain.
  for (const std::string file : {_content.Add("damaged.mp4", "ftyp, and no more"),
                                 _content.AddTone("tone.wav", 1), std::filesystem::path("/none")}) {
    _app.ExpectLog("Cannot play the video " + file);
    const auto video = Make<Video>(*_view, file, Rect::Empty, false, false);
    video->Play();
    _app.WaitForCommand(video->VideoEndedCommand(), 1);
    EXPECT_TRUE(video->Finished());
  }
}

}  // namespace
}  // namespace Quendry
