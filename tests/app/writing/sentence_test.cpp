/*
 * Tests the step in which a student completes a sentence by putting cards into its boxes. The
 * fixture chooses a topic and waits for the cards, so the tests start on the same sentence with
 * two cards and two boxes. They place cards by tapping or dragging, then check where the cards
 * rest, whether Next is active, what is read aloud and which tries were recorded.
 */
#include "app/shell/content/writing.h"
#include "base/scope_exit.h"
#include "controls/button.h"
#include "talkingbook/controls/play_sprite.h"
#include "writing_fixture.h"

namespace Vesk {
namespace {

using testing::ElementsAre;

/// On the page of "I will write about [Tess], the [new girl] at school."
class SentenceTest : public WritingFixture {
 protected:
  SentenceTest() {
    ChooseTheCharacter();
    _app.WaitFor([this] { return _ann.Page().IsMakingSentence(); });
  }

  void ChooseTheCharacter() {
    for (const auto& row : _ann.Popup().Radios()) {
      // Rows are matched by topic id and not by place. Returning at once ends the walk over rows
      // that giving an answer may replace.
      if (row->Reference()->Id() == WritingTopic::Character) return _ann.Give(row);
    }
  }

  Ref<DragCard> Card(size_t index) const { return _ann.Cards().Cards().at(index); }
  // The cards' texts belong to the sentence, so the first card leads to it.
  Ref<TalkingText> Sentence() const { return Card(0)->TextList().front()->TalkingTextOwner(); }
  // Lets half a second pass first, so that a card on its way has time to arrive. Asking therefore
  // moves the app's clock.
  bool IsHome(size_t card) {
    _app.AdvanceSeconds(0.5);
    return Card(card)->Location() == Card(card)->HomeLocation();
  }
  bool CanGoOn() const { return _ann.Screen().NextButton()->Active(); }

  // Works on the same app as `_ann`, so one test can mix both ways of placing a card.
  Testing::WritingStudent _dragging{_app, Testing::Hand::Drags};
};

TEST_F(SentenceTest, SwappedCardsGoHomeAndCostThePoint) {
  _ann.Put(0, 1);
  EXPECT_FALSE(CanGoOn());
  _ann.Put(1, 0);
  _ann.PressNext();
  EXPECT_TRUE(IsNarratorSpeaking());
  EXPECT_TRUE(IsHome(0) && IsHome(1));
  EXPECT_FALSE(CanGoOn());

  _ann.Assemble();
  // The swapped try scores 0 of 1. The corrected one is recorded as 0 of 0, so it neither earns
  // the point nor adds to the total.
  EXPECT_THAT(Tries(QuestionType::WritingIntroductionAssemble),
              ElementsAre("0/1 I will write about [new girl] the [Tess,] at school.",
                          "0/0 I will write about [Tess,] the [new girl] at school."));
}

TEST_F(SentenceTest, AFilledBoxTakesADraggedCardButNoTappedOne) {
  _ann.Put(0, 0);
  // The first card lies in the box, so its centre is the point to tap.
  const Point box = Card(0)->ActualBounds().Center();
  _app.Click(Card(1));
  _app.Click(box);
  EXPECT_TRUE(IsHome(1));

  // A dragged card takes the box and sends home the one that was in it.
  _dragging.Put(1, 0);
  EXPECT_TRUE(IsHome(0));
  EXPECT_FALSE(_ann.Cards().SelectedCard());
}

TEST_F(SentenceTest, ACardThatIsDraggedOutOfItsBoxGoesHomeAndHoldsNextBack) {
  _dragging.Put(0, 0);
  _dragging.Put(1, 1);
  _app.WaitFor([this] { return CanGoOn(); });
  _app.Drag(Card(0), StoryView::PageBounds.Location() + Point(400, 100));
  EXPECT_TRUE(IsHome(0));
  EXPECT_FALSE(CanGoOn());
}

TEST_F(SentenceTest, ReadsBackWhatTheStudentHasBuilt) {
  const TimeCode whole = Sentence()->Duration();
  EXPECT_EQ(_ann.Page().GetReadBack().size(), 3u) << "the words around two empty boxes";

  // Card 1 in the first box: its own audio must now stand between the opening words and the rest.
  _ann.Put(1, 0);
  EXPECT_EQ(_ann.Page().GetReadBack().at(1), Card(1)->TimeCodeAll());
  _app.Click(Sentence()->PlayButton());
  _app.WaitFor([this] { return Card(1)->TextList().front()->Highlight(); });

  _dragging.Put(1, 1);
  _dragging.Put(0, 0);
  // Once both cards are right, the pieces give way to the one time code of the whole sentence.
  EXPECT_THAT(_ann.Page().GetReadBack(), ElementsAre(whole));
}

TEST_F(SentenceTest, ARightSentenceIsReadAndPraisedWhateverTheStudentDoes) {
  _ann.FillAndGive();
  // Tries a tap on one card, a drag of the other and a tap on the page.
  const auto fidget = [this] {
    _app.Tap(Card(0)->ActualBounds().Center());
    _app.Drag(Card(1), StoryView::PageBounds.Location() + Point(400, 100));
    _app.Tap(StoryView::PageBounds.Location() + Point(100, 500));
  };
  fidget();
  EXPECT_TRUE(Sentence()->IsSpeechPlaying());
  _app.WaitFor([this] { return IsNarratorSpeaking(); });
  fidget();
  EXPECT_TRUE(IsNarratorSpeaking());
  // The drag during the reading and the praise must not have pulled the card out of its box.
  EXPECT_FALSE(IsHome(1));

  _app.WaitFor([this] { return _ann.Screen().Page() == WritingPages::Opinion; });
  EXPECT_THAT(Tries(QuestionType::WritingIntroductionAssemble),
              ElementsAre("1/1 I will write about [Tess,] the [new girl] at school."));
}

TEST_F(SentenceTest, StoppingDropsTheRestOfAReadBack) {
  _app.Click(Sentence()->PlayButton());
  ASSERT_TRUE(Sentence()->IsSpeechPlaying());
  _ann.Screen().StopAudio();
  // 60 steps of a tenth watch six seconds, long enough for a queued piece to betray itself.
  for (int frame = 0; frame < 60; ++frame) {
    _app.AdvanceSeconds(0.1);
    ASSERT_FALSE(Sentence()->IsSpeechPlaying());
  }
}

TEST_F(SentenceTest, ASentenceWithoutKeyWordsIsLoggedAndPassed) {
  const Ref<WritingTopic> topic = _ann.Screen().Topic();
  // The topic is part of the story's content, so its introduction is put back when the test ends.
  const ScopeExit restore([topic, intro = topic->Intro] { topic->Intro = intro; });
  topic->Intro = topic->Name;

  _app.ExpectLog("has no key word");
  // The changed introduction is picked up when the page is shown again, and the topic then has to
  // be chosen anew.
  _ann.Screen().ShowPage(0);
  ChooseTheCharacter();
  _app.WaitFor([this] { return _ann.Screen().Page() == WritingPages::Opinion; });
}

}  // namespace
}  // namespace Vesk
