/*
 * Plays the whole writing lesson and checks its checklist, hints, scores and changes of mind. A
 * student helper answers questions and builds sentences by dragging, tapping or switches, and the
 * tests step in between at chosen pages. The results record is the common yardstick: a full run
 * has ten items worth ten points, also after a change of mind. The last group plays at random and
 * then checks that the lesson can still be finished.
 */
#include "app/shell/content/writing.h"
#include "app/writing/writing_target.h"
#include "controls/button.h"
#include "controls/dialogs/message_box.h"
#include "controls/effects/firework.h"
#include "controls/exit_button.h"
#include "reports/results/view_results_dialog.h"
#include "talkingbook/controls/play_sprite.h"
#include "writing_fixture.h"

namespace Vesk {
namespace {

using testing::ElementsAre;
using Testing::Hand;
using testing::StartsWith;
using Testing::WritingStudent;

// One way of working through the lesson; Name ends up in the test's name. Scanning is off unless a
// way asks for it.
struct Way {
  const char* Name;
  Hand Works;
  ScanType Scanning = ScanType::Disabled;
  AuditoryCueType Cue = AuditoryCueType::None;
};

class WholeRunTest : public WritingFixture, public testing::WithParamInterface<Way> {};

TEST_P(WholeRunTest, EndsWithReadBackFireworksAndOneFullRecord) {
  const TimeSpan start = Window::Now();
  _app.UseSwitches(GetParam().Scanning, GetParam().Cue);
  WritingStudent student(_app, GetParam().Works);
  student.WriteUntil(WritingPages::Read);
  // Measured in the app's own time from before the first answer, to be compared with the record's
  // time further down.
  const double written = (Window::Now() - start).TotalSeconds();

  const std::vector<Ref<TalkingText>> sentences = _app.FindAll<TalkingText>();
  ASSERT_EQ(sentences.size(), 5u);
  // Waits for the sentences in the order of the page, so each must be heard and none may be passed
  // over.
  for (const auto& sentence : sentences) _app.WaitFor([&] { return sentence->IsSpeechPlaying(); });
  _app.WaitFor([&] { return static_cast<bool>(_app.Find<Firework>()); });
  EXPECT_TRUE(IsNarratorSpeaking());

  // The results dialog opens after Next, once the read-back has ended in fireworks.
  student.PressNext();
  _app.WaitFor<ViewResultsDialog>();
  const Ref<Results> record = Record();
  EXPECT_EQ(record->Items().size(), 10u);
  EXPECT_EQ(record->Partial(), 10);
  EXPECT_EQ(record->Total(), 10);
  // The last answer is given one sentence and one praise before the read-back.
  EXPECT_NEAR(record->TimeTaken() / 1000.0, written, 10);
}

INSTANTIATE_TEST_SUITE_P(Writing, WholeRunTest,
                         testing::Values(Way{"Dragging", Hand::Drags}, Way{"Tapping", Hand::Taps},
                                         Way{"TwoSwitches", Hand::Switches, ScanType::DoubleSwitch},
                                         Way{"OneSwitch", Hand::Switches, ScanType::SingleSwitch},
                                         Way{"OneSwitchSpoken", Hand::Switches,
                                             ScanType::SingleSwitch, AuditoryCueType::Speech}),
                         [](const auto& info) { return info.param.Name; });

class StoryWriteTest : public WritingFixture {
 protected:
  /// Such as "Opinion+" for a checked row and "Opinion*" for the current one.
  std::vector<std::string> Checklist() const {
    std::vector<std::string> rows;
    for (const auto& row : _app.FindAll<WritingTarget>()) {
      rows.push_back(row->CaptionText()->ToString() + (row->ShowCheckmark() ? "+" : "") +
                     (row->Current() ? "*" : ""));
    }
    return rows;
  }

  // Takes the second row of the question whether the student still thinks so, which makes the
  // other opinion the current one.
  void ChangeMind() {
    _ann.WriteUntil(WritingPages::StillThink);
    _ann.Give(_ann.Popup().Radios().at(1));
  }

  // Find also returns the lesson's own page when no hint is open, so that page counts as no hint.
  Ref<PageView> HintPage() const {
    const auto page = _app.Find<PageView>();
    return page == _ann.Screen().CurrentPage() ? nullptr : page;
  }
};

TEST_F(StoryWriteTest, ChecklistShowsWhatIsLeftAndThenWhatIsDone) {
  _ann.WriteUntil(WritingPages::Reason1);
  // While the question is open the list shows what is left. After the choice it shows all five
  // parts, with the finished ones checked. Once the sentence is built it shrinks to the two parts
  // still to come.
  EXPECT_THAT(Checklist(), ElementsAre("Reason 1*", "Reason 2", "Conclusion"));
  _ann.Choose();
  EXPECT_THAT(Checklist(), ElementsAre("Topic / Introduction+", "Opinion+", "Reason 1*", "Reason 2",
                                       "Conclusion"));
  _ann.Assemble();
  EXPECT_THAT(Checklist(), ElementsAre("Reason 2", "Conclusion"));
}

TEST_F(StoryWriteTest, DoesNotAskAgainWhenTheTeacherSaysSo) {
  _app.Prefs().PrefAllowChangeMind()->SetValue(false);
  _ann.WriteUntil(WritingPages::StillThink);
  // WriteUntil passes the page that is left out and stops at the one after it.
  EXPECT_EQ(_ann.Screen().Page(), WritingPages::Reason2);
}

TEST_F(StoryWriteTest, WrongReasonsAreRecordedAndOpenTheHintAtTheProof) {
  _ann.WriteUntil(WritingPages::Reason1);
  std::vector<std::string> expected;
  for (const auto kind : {WritingAnswer::FarDistractor, WritingAnswer::CloseDistractor}) {
    const auto row = _ann.Row(kind);
    // Noted before the answer is given, while the row still belongs to the question being asked.
    expected.push_back("0/1 " + _ann.Popup().ChoiceOf(*row)->ToString());
    _ann.Give(row);
    // A wrong row cannot be chosen twice, and Next waits for another choice.
    EXPECT_FALSE(row->Active());
    EXPECT_FALSE(_ann.Screen().NextButton()->Active());

    _app.WaitForText("Write");
    _app.Settle();
    // The owner is checked because the page beneath the hint has words of its own.
    EXPECT_TRUE(std::ranges::any_of(_app.FindAll<TalkingSegment>(), [&](const auto& word) {
      return word->Owner() == HintPage() && word->GetColor() == Colors::DarkGray;
    }));
    _app.Click("Write");
  }
  _ann.Choose();
  // After two wrong tries the right reason counts 0 of 0: it is recorded, but changes neither
  // points nor total.
  expected.push_back("0/0 " + _ann.Screen().Opinion()->Reason1->Choice->ToString());
  EXPECT_EQ(Tries(QuestionType::WritingReason1), expected);
}

TEST_F(StoryWriteTest, TheHintCostsNothingAndHidesThePopupFromSwitches) {
  _ann.WriteUntil(WritingPages::Reason1);
  _app.Click("Hint");
  ASSERT_TRUE(HintPage());

  _app.UseSwitches(ScanType::DoubleSwitch);
  // Eight steps of the scan may light what they like except an answer row, as those lie hidden
  // behind the hint.
  for (int step = 0; step < 8; ++step) {
    _app.PressNextSwitch();
    EXPECT_FALSE(_app.Highlighted().Is<TalkingRadioButton>());
  }
  _app.SelectWithSwitches("Write");
  EXPECT_FALSE(HintPage());
  WritingStudent(_app, Hand::Switches).Choose();
  // Looking at the hint leaves the first try worth its full point.
  EXPECT_THAT(Tries(QuestionType::WritingReason1), ElementsAre(StartsWith("1/1")));
}

TEST_F(StoryWriteTest, AChangeOfMindGoesOnWithTheOtherOpinionsReasons) {
  ChangeMind();
  const auto chosen = Tries(QuestionType::WritingOpinion);
  const Ref<WritingOpinion> opinion = _ann.Screen().Opinion();
  // After the change the first choice is the other opinion, and the record keeps it with its
  // point.
  EXPECT_THAT(chosen, ElementsAre("1/1 " + _ann.Screen().OtherOpinion()->Opinion->ToString()));

  _ann.Assemble();
  // With the new opinion's sentence built, the lesson goes back to the first reason, now with that
  // opinion's own.
  EXPECT_EQ(_ann.Popup().ChoiceOf(*_ann.Row(WritingAnswer::Valid)), opinion->Reason1->Choice);
  _ann.Choose();
  _ann.Assemble();
  EXPECT_EQ(_ann.Screen().Page(), WritingPages::Reason2);

  _ann.WriteUntil(WritingPages::Read);
  EXPECT_EQ(_app.FindAll<TalkingText>().at(1)->ToString(), opinion->Opinion->ToString());
  EXPECT_EQ(Tries(QuestionType::WritingOpinion), chosen);
  // The parts written a second time must not raise the total above ten.
  EXPECT_EQ(Record()->Total(), 10);
}

TEST_F(StoryWriteTest, UndoEvenDuringThePraiseReturnsToTheFirstOpinion) {
  ChangeMind();
  // Kept now, because undoing swaps the two opinions back.
  const Ref<WritingOpinion> first = _ann.Screen().OtherOpinion();
  _ann.FillAndGive();
  _app.Click("Undo");
  // Long enough for anything the interrupted praise had queued to show itself, such as a move to
  // the wrong page.
  _app.AdvanceSeconds(15);

  EXPECT_EQ(_ann.Screen().Page(), WritingPages::Reason2);
  EXPECT_FALSE(_app.Shows("Undo"));
  _ann.WriteUntil(WritingPages::Read);
  // The finished text runs introduction, opinion, first reason, so index 2 shows whether the first
  // opinion's reason came back.
  EXPECT_EQ(_app.FindAll<TalkingText>().at(2)->ToString(), first->Reason1->Full->ToString());
  EXPECT_EQ(Record()->Total(), 10);
}

TEST_F(StoryWriteTest, APraiseIsNotDisturbedByTapsOrSwitchesAndKeepsTheAcceptedChoice) {
  _app.UseSwitches(ScanType::DoubleSwitch);
  const auto accepted = _ann.Popup().Radios().at(1);
  // The id is kept apart from the row, since the rows are gone once the sentence is being made.
  const std::string topic = _ann.Popup().ChoiceOf(*accepted)->Id();
  _ann.Give(accepted);
  // Aims at the row that was not accepted, whose play button would normally choose it.
  _app.Tap(_ann.Popup().Radios().at(0)->PlayButton()->ActualBounds().Center());
  _app.Tap(StoryView::PageBounds.Center());
  for (int step = 0; step < 6; ++step) {
    _app.PressNextSwitch();
    EXPECT_FALSE(_app.Highlighted().Is<TalkingRadioButton>());
  }
  EXPECT_TRUE(IsNarratorSpeaking());

  _app.WaitFor([&] { return _ann.Page().IsMakingSentence(); });
  EXPECT_EQ(_ann.Screen().Topic()->Id, topic);
}

TEST_F(StoryWriteTest, GoesOnWhenAPraiseMeetsExitOrASuspension) {
  _ann.Give(_ann.Row(WritingAnswer::Valid));
  // The dialog opens in the middle of the praise. After "No" the lesson must still reach the
  // sentence instead of waiting for a praise that was cut off.
  _app.Click(_app.Find<ExitButton>());
  _app.Click("No");
  _app.WaitFor([&] { return _ann.Page().IsMakingSentence(); });

  _ann.FillAndGive();
  // Suspending falls into the praise after the finished sentence, and the move to the next page
  // must survive it.
  _app.Suspend();
  _app.Resume();
  _app.AdvanceSeconds(15);
  EXPECT_EQ(_ann.Screen().Page(), WritingPages::Opinion);
}

class RandomInputTest : public StoryWriteTest, public testing::WithParamInterface<int> {
 protected:
  /// Anything but leaving the screen.
  void Fidget(int seconds) {
    for (const TimeSpan end = Window::Now() + TimeSpan::FromSeconds(seconds);
         Window::Now() < end;) {
      // 0 steps, 1 selects, 2 drags, and 3 to 5 tap, so at least half of the actions are taps. A
      // selection that would leave the screen turns into a tap as well.
      const int action = _random.Next(6);
      if (action == 0) {
        _app.PressNextSwitch();
      } else if (action == 1 && !WouldLeave()) {
        _app.PressSelectSwitch();
      } else if (action == 2) {
        _app.Drag(AnyPoint(), AnyPoint(), 3);
      } else {
        _app.Tap(AnyPoint());
      }
      _app.AdvanceSeconds(_random.NextDouble() * 0.4);
    }
    // Gives the last action time to take effect before the caller looks at the page.
    _app.AdvanceSeconds(1);
  }

 private:
  // On the last page a selection could press Next and open the results, so it is held back there
  // too.
  bool WouldLeave() const {
    return _app.Highlighted().Is<ExitButton>() || _ann.Screen().Page() == WritingPages::Read;
  }

  /// On the page, and every other time on something that it shows.
  Point AnyPoint() {
    const Rect page = StoryView::PageBounds;
    const auto sprites = _app.FindAll<NativeSprite>();
    const Point aimed = sprites[_random.Next(std::ssize(sprites))]->ActualBounds().Center();
    // A sprite whose centre lies off the page is replaced by a random point, which keeps taps and
    // drags within the page.
    if (_random.Next(2) == 0 && page.Contains(aimed)) return aimed;
    return {page.X + _random.NextDouble() * page.Width,
            page.Y + _random.NextDouble() * page.Height};
  }

  // Seeded with the test's parameter, so a run draws the same numbers each time and a failure can
  // be repeated.
  RandomGenerator _random{static_cast<uint64_t>(GetParam())};
};

TEST_P(RandomInputTest, AlwaysLeavesAWayOn) {
  // Odd parameters add spoken cues, so both settings meet random input.
  _app.UseSwitches(ScanType::DoubleSwitch,
                   GetParam() % 2 ? AuditoryCueType::Speech : AuditoryCueType::None);
  WritingStudent student(_app, Hand::Drags);
  const auto takesInput = [&] { return !student.Page().IgnoreMouse(); };

  // The limit of 40 rounds ends a lesson that is stuck, and the assertion after the loop then
  // reports it.
  for (int round = 0; round < 40 && student.Screen().Page() != WritingPages::Read; ++round) {
    Fidget(3);
    _app.WaitFor(takesInput);
    _app.Settle();
    // The random input may have finished the lesson by itself, and the last page has no rows to
    // answer.
    if (student.Screen().Page() == WritingPages::Read) break;

    // One proper step is made according to what is open: close the hint, finish the sentence or
    // give the right answer. While the narrator speaks without either, the round does nothing and
    // the next one passes the time.
    if (HintPage()) {
      _app.Click("Write");
    } else if (student.Page().IsMakingSentence()) {
      student.FillAndGive();
    } else if (!IsNarratorSpeaking()) {
      // The end of her answer to a wrong reason would open the hint over the rows.
      student.Give(student.Row(WritingAnswer::Valid));
    }
  }
  ASSERT_EQ(student.Screen().Page(), WritingPages::Read);
  Fidget(10);
  student.PressNext();
  _app.WaitFor<ViewResultsDialog>();
  // Whatever was tapped on the way, the record still holds the ten items of an undisturbed run.
  EXPECT_EQ(Record()->Items().size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Writing, RandomInputTest, testing::Range(0, 4));

}  // namespace
}  // namespace Vesk
