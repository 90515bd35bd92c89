/*
 * Checks how narrated radio buttons and checkboxes react to taps and switches. AddChoice builds
 * each control on the fixture's page, ties it to one shared listener and adds it to the page's
 * scan group. Presses then append to the listener's record while Watch gathers the words that
 * light up. The record isn't cleared within a test, so an assertion on it covers everything heard
 * since the test began.
 */
#include "controls/options/radio_button.h"
#include "frame/scanning/scan_group.h"
#include "talking_fixture.h"
#include "talkingbook/controls/play_sprite.h"
#include "talkingbook/controls/talking_checkbox.h"
#include "talkingbook/controls/talking_radio_button.h"
#include "talkingbook/talking_sound.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Listener : public Object, public ITalkingRadioButtonHandler, public ITalkingCheckboxHandler {
 public:
  void OnSelectTalkingRadioButton(const Ref<TalkingRadioButton>& select) override {
    Heard.push_back(select->Reference()->ToString());
  }
  // The record doesn't say which checkbox spoke; a test has to know that from the order of its
  // taps.
  void OnSelectTalkingCheckbox(const Ref<TalkingCheckbox>&, bool selected) override {
    Heard.push_back(selected ? "on" : "off");
  }

  Strings Heard;
};

class ChoiceTest : public TalkingFixture {
 protected:
  ChoiceTest() { AddNarration(); }

  template <class Choice>
  Ref<Choice> AddChoice(const std::string& words, int start) {
    auto choice = Make<Choice>(*_page, _font, Read(Timed(words, start)), 500, Colors::Black);
    choice->Place(Left, _nextY += 100);
    choice->SetHandler(_listener);
    _page->Scanning()->Add(choice);
    _app.Step();
    return choice;
  }

  Ref<Listener> _listener = Make<Listener>();
};

TEST_F(ChoiceTest, ARadioButtonIsReadAtEveryPressButChosenOnce) {
  const auto radio = AddChoice<TalkingRadioButton>("Yes please", 0);
  for (int press = 0; press < 2; ++press) {
    _app.Tap(radio->PlayButton());
    EXPECT_THAT(Watch(1), ElementsAre("Yes", "please"));
  }
  // Two presses leave one entry: the second finds the button already selected and only reads it
  // again.
  EXPECT_THAT(_listener->Heard, ElementsAre("Yes please"));
  EXPECT_TRUE(radio->Radio()->Selected());

  radio->SetActive(false);
  _app.Tap(radio->PlayButton());
  EXPECT_FALSE(radio->Selected() || radio->Radio()->Selected() || radio->IsSpeechPlaying());
}

TEST_F(ChoiceTest, ACheckboxFlipsAtEveryPressAlsoWithTheNarrationOff) {
  const auto read = AddChoice<TalkingCheckbox>("Cats", 0);
  _page->SetNarrationStyle(NarrationStyle::Off);
  const auto silent = AddChoice<TalkingCheckbox>("Dogs", 1000);
  EXPECT_FALSE(silent->ShowPlayButton());
  _page->SetNarrationStyle(NarrationStyle::Natural);
  silent->SetStyle(NarrationStyle::Off);

  for (const auto& box : {read, silent}) {
    // Taken as a point, so the box can be tapped even where its play button isn't shown.
    const Point mark = box->PlayButton()->ActualBounds().Center();
    _app.Tap(mark);
    EXPECT_EQ(box->IsSpeechPlaying(), box == read);
    _app.Tap(mark);
  }
  EXPECT_THAT(_listener->Heard, ElementsAre("on", "off", "on", "off"));
}

TEST_F(ChoiceTest, SpokenScanningSaysAChoiceUnlitAndDoesNotCutALaterReadingShort) {
  const auto radio = AddChoice<TalkingRadioButton>("Yes please", 1000);
  const auto praise = AddText(Timed("Well done", 3000));
  _app.UseSwitches(ScanType::DoubleSwitch, AuditoryCueType::Speech);
  _app.ScanTo(radio);
  // The caption starts at 1000 ms, so a position near 1 s shows that the cue is spoken from the
  // narration clip.
  EXPECT_NEAR(_page->GetTalkingSound()->Position().TotalSeconds(), 1, 0.2);
  _app.PressSelectSwitch();
  EXPECT_THAT(Watch(1), IsEmpty());
  EXPECT_THAT(_listener->Heard, ElementsAre("Yes please"));

  praise->Click();
  EXPECT_THAT(Watch(1), ElementsAre("Well", "done"));
}

}  // namespace
}  // namespace Testing
