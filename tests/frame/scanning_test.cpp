/*
 * Builds layouts of scannable items from short strings, moves the highlight by simulated switch
 * presses or by time, and checks what is lit, selected and spoken. `Build` replaces the view,
 * fills its scan groups and then turns the switches on; tests that change scanning preferences do
 * so before calling it. `Steps` and `SecondsUntilLit` move scanning on, and `Lit` reduces the
 * highlight to one character, so a whole round reads like "1G4". The items stay reachable by
 * digit, so a test can purge one, withdraw it or give it speech between steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "frame/scanning/scan_group.h"
#include "frame/scanning/scan_manager.h"
#include "resources/embedded.h"
#include "resources/media/sound.h"
#include "resources/media/wav_file.h"
#include "support/test_app.h"
#include "ui/elements/sprite.h"
#include "ui/kestro/kestro_event_handler.h"
#include "users/preferences/preferences.h"

namespace Testing {
namespace {

// A coloured box that counts its selections. Tests change `wants` and `speech` directly to take it
// out of scanning or to give it something to say.
class Item : public NativeSprite, public IScannable {
 public:
  void Init(View& view, char digit) {
    NativeSprite::Init(view, Size(80, 60));
    name = digit;
    // The boxes stand in a row 110 apart: '1' begins at 200 and '3' at 420. At a width of 80 this
    // leaves gaps of 30.
    Place(200 + (digit - '1') * 110, 300);
    SetBackColor(Color(90, 140, 220));
  }
  Rect ActualBounds() const override { return NativeSprite::ActualBounds(); }
  std::vector<Ref<SoundResource>> ScanSpeakSounds() const override { return speech; }
  void ScanSelect() override { ++selections; }
  bool WantsToScan() const override { return wants; }
  Ref<NativeSprite> CreateHighlight(Color color) override {
    return Embedded::HighlightRect()->CreateHighlight(*this, color);
  }

  char name = 0;
  bool wants = true;
  int selections = 0;
  std::vector<Ref<SoundResource>> speech;
};

class Scanning : public testing::Test {
 protected:
  /// Digits are items. Groups are (scanned individually), [boxed] or {lit all at once}.
  void Build(std::string_view layout, ScanType type = ScanType::DoubleSwitch,
             AuditoryCueType cue = AuditoryCueType::None) {
    // Clears away the previous layout when a test builds several. `groups` is not emptied, so its
    // front is the first group of the test's first layout.
    if (view) view->Purge();
    view = app.Show();
    // A stack from the view's own group down to the innermost open one; new members go into the
    // last.
    std::vector<Ref<ScanGroup>> open{view->Scanning()};
    for (const char sign : layout) {
      // The position of the bracket serves as the style's value: '(' is 0, '[' is 1 and '{' is 2,
      // so this string has to follow the order of ScanGroupStyle.
      if (const size_t style = std::string_view("([{").find(sign); style != std::string::npos) {
        groups.push_back(Make<ScanGroup>(view, static_cast<ScanGroupStyle>(style)));
        open.back()->Add(groups.back());
        open.push_back(groups.back());
      } else if (sign >= '1' && sign <= '9') {
        items[sign] = Make<Item>(*view, sign);
        open.back()->Add(items[sign]);
      } else {
        // Any other character closes the innermost group, so a layout has to be balanced.
        open.pop_back();
      }
    }
    app.UseSwitches(type, cue);
  }

  /// An item's digit, 'G' for a group and '-' for nothing.
  char Lit() const {
    const Ref<IScannable> lit = app.Highlighted();
    return lit.Is<Item>() ? lit.As<Item>()->name : lit ? 'G' : '-';
  }

  // Notes what is lit after each press, so the result has `count` characters, with '-' where
  // nothing is lit.
  std::string Steps(int count) {
    std::string seen;
    for (; count > 0; --count) {
      app.PressNextSwitch();
      seen += Lit();
    }
    return seen;
  }

  double SecondsUntilLit(char name) {
    const TimeSpan start = Window::Now();
    app.WaitFor([&] { return Lit() == name; });
    return (Window::Now() - start).TotalSeconds();
  }

  // Reads the top level as items, so it suits layouts without groups.
  std::string Order() const {
    std::string order;
    for (const auto& member : view->Scanning()->List()) order += member.As<Item>()->name;
    return order;
  }

  // Makes a silent recording of the given length: 2 seconds are 16000 zero samples in one channel.
  // The file is named after its length, so equal lengths share a file.
  Ref<SoundResource> Speech(int seconds) {
    constexpr int Rate = 8000;
    const Files::Path file = app.DataFolder() / (std::to_string(seconds) + ".wav");
    Files::Write(file, EncodeWav(std::vector<float>(seconds * Rate), Rate, 1));
    return Make<SoundResource>(file.string(), SoundType::Speech);
  }

  /// The sounds of speech that exist.
  std::vector<Ref<Sound>> Voices() {
    // Finds the sounds through the scene's nodes, so one that has been purged no longer appears
    // and an empty result means that no speech is left.
    std::vector<Ref<Sound>> voices;
    for (const Ref<Engine::Node>& node : app.GetScene().Nodes()) {
      const auto* forwarder = node->Find<KestroEventHandler>();
      const Ref<Sound> sound = forwarder ? forwarder->Handler().As<Sound>() : nullptr;
      if (sound && sound->IsSpeech()) voices.push_back(sound);
    }
    return voices;
  }

  // A tolerance in seconds, as the highlight changes on frames rather than at exact times.
  static constexpr double FewFrames = 0.1;

  TestApp app;
  Preferences& preferences = *app.GetWindow().ProgramPreferences();
  ScanManager& manager = *app.GetWindow().GetScanManager();
  Ref<View> view;
  std::map<char, Ref<Item>> items;
  std::vector<Ref<ScanGroup>> groups;
};

TEST_F(Scanning, AGroupHoldsEachLiveMemberOnce) {
  Build("1234");
  ScanGroup& group = *view->Scanning();
  // Adding a member again moves it: 1234 becomes 2341, and then 4231 when 4 goes to the front.
  group.Add(items['1']);
  group.AddFirst(items['4']);
  EXPECT_EQ(Order(), "4231");
  // The target comes first and the member to move second: 4231 becomes 2341 with 4 after 3, then
  // 3421 with 2 before 1.
  EXPECT_TRUE(group.AddAfter(items['3'], items['4']));
  EXPECT_TRUE(group.AddBefore(items['1'], items['2']));
  EXPECT_EQ(Order(), "3421");
  EXPECT_THROW(group.Insert(4, items['1']), std::invalid_argument);

  // A purged item leaves the group by itself, while a removed one lives on without a parent. From
  // 3421 this leaves 21.
  items['3']->Purge();
  group.Remove(items['4']);
  EXPECT_FALSE(items['4']->ScanParent());
  app.ExpectLog("ScanGroup.AddAfter target not found!");
  app.ExpectLog("ScanGroup.Add scannable is null");
  // Item 4 is no longer in the group and cannot serve as a target, so 1 keeps its place.
  EXPECT_FALSE(group.AddAfter(items['4'], items['1']));
  group.Add(nullptr);
  EXPECT_EQ(Order(), "21");
}

TEST_F(Scanning, TwoSwitchesGoRoundWithNoGapAndNoControlLost) {
  // A plain group is walked through as if its brackets were not there, and an empty one is
  // skipped. A boxed group is lit as a whole, G, unless it has a single member or is all there is
  // to scan.
  const std::pair<const char*, std::string> cases[] = {
      {"1(23)", "123"}, {"(1)((23))()4", "1234"}, {"(12)3", "123"}, {"[12]", "12"},
      {"1[2]3", "123"}, {"1[23]4", "1G4"},        {"1", "1"},       {"()(())", "-"},
  };
  for (const auto& [layout, round] : cases) {
    Build(layout);
    // Many rounds in a row show that the wrap from last to first neither skips a step nor drifts.
    for (int pass = 0; pass < 40; ++pass) ASSERT_EQ(Steps(round.size()), round) << layout;
    // The items are not counted here; the one sprite is the highlight, so a leftover from an
    // earlier step would show.
    EXPECT_EQ(app.FindAll<Sprite>().size(), round == "-" ? 0u : 1u) << layout;
  }
}

TEST_F(Scanning, FollowsChangesBetweenSteps) {
  Build("(1234)");
  EXPECT_EQ(Steps(2), "12");
  items['1']->Purge();
  // Item 1 is gone, but the place after 2 is kept, so the next is 3.
  EXPECT_EQ(Steps(1), "3");
  items['3']->Purge();
  view->Scanning()->Add(Make<Item>(*view, '5'));
  items['2']->wants = false;
  // The lit item 3 is purged and 2 declines, which leaves 4 and then the new 5 behind the group.
  EXPECT_EQ(Steps(4), "4545");
}

TEST_F(Scanning, ReturnsToWhatWasSelected) {
  Build("123");
  // With nothing lit there is nothing to select.
  EXPECT_FALSE(manager.ScanSelect());
  Steps(2);
  app.PressSelectSwitch();
  EXPECT_EQ(items['2']->selections, 1);
  EXPECT_EQ(app.WaitForCommand(ScanManager::ScanSelectCommand()).Info().AsObject<Item>(),
            items['2']);
  EXPECT_EQ(Lit(), '-');
  // Selecting puts the highlight out, and the next step lights the selected item again before
  // moving on.
  EXPECT_EQ(Steps(2), "23");
  // Lighting an item directly also sets the place from which the next step continues, here 3.
  manager.ScanHighlightIfScanningEnabled(items['2']);
  EXPECT_EQ(Steps(1), "3");
}

TEST_F(Scanning, NeverSelectsUnderAViewThatHasJustComeOnTop) {
  Build("12");
  Steps(1);
  // The new view covers the lit item before the highlight has moved, so the press must not reach
  // it and the highlight goes out.
  Make<View>(app.GetWindow())->SetZ(9);
  app.PressSelectSwitch();
  EXPECT_EQ(items['1']->selections, 0);
  EXPECT_EQ(Lit(), '-');
}

TEST_F(Scanning, AnEnteredGroupGetsThreePasses) {
  Build("1[23]{45}");
  groups.front()->SetBorderThickness(6);
  Steps(2);
  app.AdvanceSeconds(0.2);
  app.SaveScreenshot("scan-box");
  // Items 2 and 3 span 310 to 500 across and 300 to 360 down. A border of 6 on each side gives
  // 304, 294 and a size of 202 by 72.
  EXPECT_TRUE(app.Find<Sprite>()->ActualBounds().Contains(Rect(304, 294, 202, 72)));
  app.PressSelectSwitch();
  // No member has been lit since the first press entered the group, so after this one the group as
  // a whole is still lit.
  app.PressSelectSwitch();
  EXPECT_EQ(Lit(), 'G');
  // Six steps are three rounds of 2 and 3; the seventh leaves for the group {45}. Its two sprites
  // are one highlight for each member, and the step to 1 goes back to a single one.
  EXPECT_EQ(Steps(7), "232323G");
  EXPECT_EQ(app.FindAll<Sprite>().size(), 2u);
  EXPECT_EQ(Steps(1), "1");
  EXPECT_EQ(app.FindAll<Sprite>().size(), 1u);
}

TEST_F(Scanning, EachInterfaceHasItsKeys) {
  struct Case {
    ScanDevice device;
    ScanType type;
    std::string selecting;
  };
  const Case cases[] = {{ScanDevice::AbleNet, ScanType::DoubleSwitch, "\n"},
                        {ScanDevice::AbleNet, ScanType::SingleSwitch, "\n 1"},
                        {ScanDevice::Corvane, ScanType::DoubleSwitch, "2345"},
                        {ScanDevice::Corvane, ScanType::SingleSwitch, " 12345"}};
  for (const Case& setup : cases) {
    preferences.SetScanningDevice(setup.device);
    Build("1", setup.type);
    std::string selecting;
    for (const char key : std::string("\n 123456@")) {
      // A selection puts the highlight out, so the item has to be lit again before each key is
      // tried.
      app.ScanTo(items['1']);
      app.Type({&key, 1});
      // Reads the count and resets it for the next key. The keys are collected in the order of the
      // loop, which the expected strings follow.
      if (std::exchange(items['1']->selections, 0) > 0) selecting += key;
    }
    EXPECT_EQ(selecting, setup.selecting);
  }
}

TEST_F(Scanning, AHeldSwitchStepsOnce) {
  Build("123");
  app.KeyDown(KeyCode::Space);
  // Long enough for a held key to repeat; the repeats must not move the highlight on to 2.
  app.AdvanceSeconds(2);
  EXPECT_EQ(Lit(), '1');
}

TEST_F(Scanning, OneSwitchStepsByItselfAndFollowsTheTopView) {
  preferences.SetAutoScanDelay(2);
  Build("12", ScanType::SingleSwitch);
  // The first item comes after a quarter of a second, and the full delay of 2 applies between
  // items.
  EXPECT_NEAR(SecondsUntilLit('1'), 0.25, FewFrames);
  EXPECT_NEAR(SecondsUntilLit('2'), 2, FewFrames);

  const Ref<View> dialog = Make<View>(app.GetWindow());
  dialog->SetZ(9);
  dialog->Scanning()->Add(Make<Item>(*dialog, '7'));
  // A view on top takes over after the same short wait. When it goes, scanning begins again in the
  // view below.
  EXPECT_NEAR(SecondsUntilLit('7'), 0.25, FewFrames);
  dialog->Purge();
  SecondsUntilLit('1');
  EXPECT_NEAR(SecondsUntilLit('2'), 2, FewFrames);

  view->Purge();
  app.AdvanceSeconds(5);
  EXPECT_EQ(Lit(), '-');
}

TEST_F(Scanning, ALongDebounceStillLeavesTimeToPress) {
  preferences.SetAutoScanDelay(1);
  preferences.SetDebounce(2);
  Build("12", ScanType::SingleSwitch);
  SecondsUntilLit('1');
  app.AdvanceSeconds(1.9);
  // This press falls within the debounce time of 2 seconds and is ignored, without starting that
  // time afresh.
  app.PressSelectSwitch();
  EXPECT_EQ(items['1']->selections, 0);
  app.AdvanceSeconds(0.9);
  // It is now 2.8 seconds since item 1 was lit, well past the scan delay of 1, and it is still
  // lit: the debounce time lengthens the step.
  app.PressSelectSwitch();
  EXPECT_EQ(items['1']->selections, 1);
}

TEST_F(Scanning, TheNextStepWaitsForTheWholeSpeech) {
  Build("12", ScanType::SingleSwitch, AuditoryCueType::Speech);
  items['1']->speech = {Speech(1), nullptr, Speech(2)};
  SecondsUntilLit('1');
  // The missing sound is passed over, so the two recordings take 1 + 2 seconds, and the ordinary
  // pause of 1 second follows.
  EXPECT_NEAR(SecondsUntilLit('2'), 1 + 2 + 1, 2 * FewFrames);
  EXPECT_TRUE(Voices().empty());
}

TEST_F(Scanning, SteppingOnEndsTheWholeChainOfSpeech) {
  Build("12", ScanType::DoubleSwitch, AuditoryCueType::Speech);
  items['1']->speech = {Speech(1), Speech(3)};
  Steps(1);
  app.AdvanceSeconds(1.5);
  // After 1.5 seconds the first recording is over and the second is under way; both are still in
  // the scene.
  ASSERT_TRUE(Voices().at(1)->IsPlaying());
  Steps(1);
  EXPECT_TRUE(Voices().empty());

  items['2']->wants = false;
  Steps(1);
  const auto spoken = Voices();
  Steps(2);
  // With 2 withdrawn, the steps land on item 1 again. The same sound objects are still there, so
  // none was started anew.
  EXPECT_EQ(Voices(), spoken) << "nothing is announced twice in a row";
}

TEST_F(Scanning, GivesWayToTheScreensOwnSounds) {
  Build("12", ScanType::SingleSwitch, AuditoryCueType::Speech);
  items['2']->speech = {Speech(1)};
  SecondsUntilLit('1');
  Make<Sound>(*view, Speech(3))->Play();
  // The screen's own speech takes 3 seconds, and the highlight moves a quarter of a second after
  // it ends.
  EXPECT_NEAR(SecondsUntilLit('2'), 3.25, FewFrames);
  EXPECT_EQ(Voices().back()->Volume(), 100);

  const auto music = Make<Sound>(*view, Speech(9));
  // Sound with this behaviour does not hold scanning up, so the highlight goes on moving during
  // its 9 seconds.
  music->SetAuditoryScanningBehavior(AuditoryScanningBehaviorType::PlayWhileScanning);
  music->Play();
  manager.AddQuietDuringPlayback(music);
  SecondsUntilLit('1');
  SecondsUntilLit('2');
  // With the music registered as quiet during playback, the last voice in the scene is at 40
  // instead of 100.
  EXPECT_EQ(Voices().back()->Volume(), 40);
}

}  // namespace
}  // namespace Testing
