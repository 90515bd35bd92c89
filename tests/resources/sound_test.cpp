/*
 * Checks when sounds start, finish, pause, fade and hand over to the next one. The fixture writes
 * tones of known length, plays them on a view and moves the app's clock on, so that expected times
 * follow from simple sums. Finishes are observed as dispatched commands, which tells a sound that
 * ended by itself from one that was stopped. One test listens to the speaker's output instead.
 */
#include "resources/media/sound.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/pcm_clip.h"
#include "frame/scanning/scan_manager.h"
#include "resources/addressable_resource_file.h"
#include "support/recorded_speaker.h"
#include "support/test_app.h"
#include "support/test_content.h"
#include "users/preferences/preferences.h"

namespace Quendry {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;

constexpr auto Seconds = TimeSpan::FromSeconds;

/// A finish is noticed in the frame after it is due, and dispatched in the one after that.
constexpr double Slack = 0.04;

class SoundTest : public testing::Test {
 protected:
  Ref<Sound> Tone(double seconds, SoundType type = SoundType::Speech, int hertz = 440) {
    // The counter gives each tone its own file, so a later tone of another length cannot replace
    // an earlier one.
    const std::string name = fmt::format("tone{}.wav", ++_tones);
    _content.AddTone("builtin/" + name, seconds, hertz);
    return BuiltIn(name, type);
  }

  Ref<Sound> BuiltIn(const std::string& name, SoundType type = SoundType::Speech) {
    return Make<Sound>(*_view,
                       Make<SoundResource>(Make<ResourceFile>("Resources"), "", name, type));
  }

  static Ref<SoundResource> InBundle(const std::string& name) {
    return Make<SpeechResource>(Make<AddressableResourceFile>("Stories"), "", name);
  }

  // Measures from this call and not from the start of the sound, so time stepped before it is
  // already taken off.
  double SecondsToFinish(const Ref<Sound>& sound) {
    const TimeSpan start = Window::Now();
    _app.WaitForCommand(sound->FinishCommand());
    return (Window::Now() - start).TotalSeconds();
  }

  size_t Finishes(const Ref<Sound>& sound) {
    return _app.Dispatched(sound->FinishCommand()).size();
  }

  // The order matters: the content is there before the app starts and outlasts it, and the view
  // needs the app.
  Testing::TestContent _content;
  Testing::TestApp _app;
  Ref<View> _view = _app.Show<View>();
  int _tones = 0;
};

TEST_F(SoundTest, FinishesWhenItsClipAndSilencesHavePassed) {
  const Ref<Sound> whole = Tone(2);
  whole->SetSilenceBefore(Seconds(0.75));
  whole->SetSilenceAfter(Seconds(0.25));
  whole->Play();
  _app.StepBy(Seconds(1));
  // The whole takes 0.75 + 2 + 0.25 = 3 seconds. After 1 second the clip itself is at 1 - 0.75 =
  // 0.25, and 2 seconds are left.
  EXPECT_EQ(whole->Position(), Seconds(0.25));
  EXPECT_NEAR(SecondsToFinish(whole), 2, Slack);

  const Ref<Sound> range = Tone(5);
  // An end beyond the clip is limited to its length, which leaves 5 - 2 = 3 seconds.
  range->Play(2, 99);
  EXPECT_EQ(range->Position(), Seconds(2));
  EXPECT_NEAR(SecondsToFinish(range), 3, Slack);
  EXPECT_EQ(Finishes(whole), 1);
}

TEST_F(SoundTest, SilenceAfterCountsAlsoWhenNobodyIsTold) {
  const Ref<Sound> word = Tone(1);
  word->SetFinishCommand(nullptr);
  word->SetSilenceAfter(Seconds(0.75));
  word->Play();
  // The clip and its silence take 1.75 seconds: the sound still plays at 1.5 and is over at 1.8.
  _app.AdvanceSeconds(1.5);
  EXPECT_TRUE(word->IsPlaying());
  _app.AdvanceSeconds(0.3);
  EXPECT_FALSE(word->IsPlaying());
}

TEST_F(SoundTest, ALateSourceIsWaitedFor) {
  const Ref<Sound> sound = Tone(1);
  sound->Play();
  // The native source starts 0.3 seconds late, and the finish has to move with it to 1.3 instead
  // of coming after the clip's own length.
  sound->Native().Play({}, 0.3);
  EXPECT_NEAR(SecondsToFinish(sound), 1.3, Slack);
}

TEST_F(SoundTest, ASoundThatCannotBeHeardStillFinishesAndStartsTheNext) {
  _app.GetWindow().ProgramPreferences()->SetSoundEffectsVolume(0);
  _content.Add("builtin/damaged.mp3", "ID3 and nothing more");
  // Muted, missing, damaged, hardly longer than nothing, and missing from a bundle: in each case
  // the chain must go on at once. The muted effect would otherwise hold it up for 9 seconds.
  for (const Ref<Sound>& sound :
       {Tone(9, SoundType::Effect), BuiltIn("missing.mp3"), BuiltIn("damaged.mp3"), Tone(0.002),
        Make<Sound>(_app.GetWindow(), InBundle("missing.mp3"))}) {
    SCOPED_TRACE(sound->GetResource()->ToString());
    sound->SetNext(Tone(1));
    sound->Play();
    EXPECT_LT(SecondsToFinish(sound), 0.1);
    EXPECT_TRUE(sound->Next()->IsPlaying());
  }

  const Ref<Sound> backwards = Tone(1);
  // The end lies before the start, so there is nothing to play.
  backwards->Play(5, 3);
  EXPECT_LT(SecondsToFinish(backwards), Slack);

  // Its source never starts, so its position never leaves 0.
  const auto silent = Make<Sound>(*_view, 100);
  silent->Native().SetClip(std::make_shared<Engine::PcmClip>(22050, 1, std::vector<float>{}));
  silent->Play();
  EXPECT_LT(SecondsToFinish(silent), Slack);
}

TEST_F(SoundTest, AChainPlaysWithoutAGapForThoseWhoWait) {
  const Ref<Sound> first = Tone(0.5);
  first->SetNext(Tone(2));
  EXPECT_EQ(first->TotalDuration(), Seconds(2.5));

  const TimeSpan start = Window::Now();
  first->Play();
  // A single frame in which neither sound played would end this wait near 0.5 seconds. The
  // tolerance allows one slack for each sound.
  _app.WaitFor([&] { return !first->IsPlayingAny(); });
  EXPECT_NEAR((Window::Now() - start).TotalSeconds(), 2.5, 2 * Slack);

  // A purged follower is passed over. At 1.6 seconds the full chain of 2.5 would still be playing.
  first->Next()->Purge();
  first->Play();
  _app.AdvanceSeconds(1.6);
  EXPECT_FALSE(first->IsPlayingAny());
}

TEST_F(SoundTest, AChainComesOutOfTheSpeakerInOrder) {
  const Ref<Sound> low = Tone(0.2, SoundType::Speech, 400);
  const Ref<Sound> high = Tone(0.2, SoundType::Speech, 1200);
  low->SetNext(high);
  // The silence keeps the two tones apart for the listener.
  high->SetSilenceBefore(Seconds(0.1));
  Testing::RecordedSpeaker speaker;

  low->Play();
  ASSERT_TRUE(speaker.PlayUntil([&] {
    _app.Step();
    // Checked at each step: the second tone may play only once the finish of the first has been
    // dispatched.
    EXPECT_TRUE(!high->IsPlaying() || Finishes(low) == 1);
    return Finishes(high) == 1;
  }));
  EXPECT_THAT(speaker.PitchesHeard(),
              ElementsAre(AllOf(Gt(380), Lt(420)), AllOf(Gt(1160), Lt(1240))));
}

TEST_F(SoundTest, PauseHoldsTheTimeThatIsLeft) {
  const Ref<Sound> sound = Tone(4);
  sound->Play();
  _app.StepBy(Seconds(1));
  // The second Pause must change nothing. Ten seconds go by, yet 4 - 1 = 3 are still left.
  for (int i = 0; i < 2; ++i) {
    sound->Pause();
    _app.AdvanceSeconds(5);
  }
  EXPECT_FALSE(sound->IsPlaying());
  EXPECT_EQ(sound->Position(), Seconds(1));
  sound->Unpause();
  EXPECT_NEAR(SecondsToFinish(sound), 3, Slack);
}

TEST_F(SoundTest, StoppedLoopingAndDestroyedSoundsReportNothing) {
  const Ref<Sound> stopped = Tone(1);
  const Ref<Sound> looping = Tone(1);
  stopped->Play();
  stopped->Stop();
  looping->Loop();
  // A stopped sound counts as finished, but sends no finish command.
  EXPECT_TRUE(stopped->Finished());
  _app.AdvanceSeconds(3);
  EXPECT_TRUE(looping->IsPlaying());
  EXPECT_EQ(Finishes(stopped) + Finishes(looping), 0);

  // Taken before the purge, so that the dispatched commands can still be searched for it.
  const CommandInfo finish = stopped->FinishCommand();
  stopped->Play();
  _view->Purge();
  _app.Step();
  // Once its view is purged, a sound can no longer be started.
  looping->Loop();
  EXPECT_FALSE(looping->IsPlaying());
  _app.AdvanceSeconds(2);
  EXPECT_TRUE(_app.Dispatched(finish).empty());
}

TEST_F(SoundTest, WhatIsAskedDuringLoadingHoldsAfterIt) {
  _content.AddTone("bundles/Stories/page.wav", 3);
  const auto asked = [&] {
    const auto sound = Make<Sound>(*_view, InBundle("page.wav"));
    // From second 1 to second 2, so one second is heard once loading is over.
    sound->Play(1, 2);
    EXPECT_FALSE(sound->IsLoaded());
    EXPECT_TRUE(sound->IsPlaying());
    return sound;
  };
  const Ref<Sound> played = asked();
  const Ref<Sound> stopped = asked();
  const Ref<Sound> paused = asked();
  // Both requests arrive before there is a clip. Stop must prevent the later start, and Pause must
  // hold it back until Unpause.
  stopped->Stop();
  paused->Pause();

  EXPECT_NEAR(SecondsToFinish(played), 1, 2 * Slack);
  EXPECT_EQ(Finishes(stopped) + Finishes(paused), 0);
  paused->Unpause();
  EXPECT_NEAR(SecondsToFinish(paused), 1, Slack);
}

TEST_F(SoundTest, FadesWithinTheUsersVolume) {
  _app.GetWindow().ProgramPreferences()->SetMusicVolume(40);
  const Ref<Sound> music = Tone(1, SoundType::Music);
  // The tone lasts 1 second and the fade 2, so it has to loop to be heard to the end of the fade.
  music->Loop();
  EXPECT_DOUBLE_EQ(music->Native().Volume(), 0.4);
  music->VolumeTo(0, Seconds(2));
  _app.StepBy(Seconds(1));
  // Halfway the sound's own volume is 50 of 100. The user's 40 percent still applies, hence 0.5 *
  // 0.4 = 0.2.
  EXPECT_EQ(music->Volume(), 50);
  EXPECT_DOUBLE_EQ(music->Native().Volume(), 0.2);
  _app.AdvanceSeconds(2);
  EXPECT_EQ(music->Native().Volume(), 0);
}

TEST_F(SoundTest, SpeechPausesAuditoryScanningUnlessItIsSkipped) {
  _app.UseSwitches(ScanType::SingleSwitch, AuditoryCueType::Speech);
  const Ref<ScanManager>& scanning = _app.GetWindow().GetScanManager();
  const Ref<Sound> effect = Tone(1, SoundType::Effect);
  const Ref<Sound> skipped = Tone(1);
  // With this behavior the sound does not play at all while scanning speaks its cues, and it sends
  // no finish either.
  skipped->SetAuditoryScanningBehavior(AuditoryScanningBehaviorType::SkipPlayback);
  effect->Play();
  skipped->Play();
  EXPECT_TRUE(effect->IsPlaying());
  EXPECT_FALSE(skipped->IsPlaying());
  EXPECT_FALSE(scanning->IsPausedDuringPlayback());

  const Ref<Sound> speech = Tone(1);
  speech->Play();
  // Scanning stays paused exactly as long as the speech lasts, whereas the effect above left it
  // running.
  EXPECT_TRUE(scanning->IsPausedDuringPlayback());
  SecondsToFinish(speech);
  EXPECT_FALSE(scanning->IsPausedDuringPlayback());
  EXPECT_EQ(Finishes(skipped), 0);
}

}  // namespace
}  // namespace Quendry
