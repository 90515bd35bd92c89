/*
 * Exercises the reading screen: when a page reads itself, how arrows, dots, swipes and switches
 * turn pages, and what leaving or finishing a book offers. Cases open a story and go to the
 * reading screen, then compare the zero-based page number and the texts heard. Preferences that
 * affect the screen are set before it is opened. Several cases advance the time by fixed amounts
 * to act in the middle of a turn or a rest.
 */
#include "app/reading/screens/read.h"

#include <gmock/gmock.h>

#include "app/reading/pages/page_progress.h"
#include "app/shell/screens/book_launcher.h"
#include "reading_app.h"

namespace Vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReadTest : public testing::Test {
 protected:
  void OpenFixture() {
    _app.OpenFixtureStory();
    _app.GoTo(VeskPage::StoryRead);
  }

  int Page() const { return _app.Screen<Read>()->Page(); }

  // Gives the middle of a dot's actual bounds, for taps and clicks by position. The index is
  // zero-based, and at() throws if there is no such dot.
  Point Dot(int page) const {
    return _app.Find<PageProgress>()->ChildElements().at(page)->ActualBounds().Center();
  }

  Testing::ReadingApp _app;
};

TEST_F(ReadTest, APageReadsItselfOnlyAtFirstAndAfterAForwardTurn) {
  OpenFixture();
  EXPECT_FALSE(_app.Back());
  EXPECT_THAT(_app.ListenFor(2), ElementsAre(_app.Page()->First()));

  _app.Click(_app.Next());
  const Ref<TalkingText> first = _app.Page()->First();
  // After a forward turn the page's text is read, followed by the text it links to for playback.
  EXPECT_THAT(_app.ListenFor(30), ElementsAre(first, first->LinkToPlayback()));

  _app.Click(_app.Back());
  EXPECT_EQ(Page(), 0);
  EXPECT_THAT(_app.ListenFor(5), IsEmpty());

  // A jump by dot stays silent even though it goes forward, unlike a turn with the Next arrow.
  _app.Click(Dot(4));
  EXPECT_EQ(Page(), 4);
  EXPECT_THAT(_app.ListenFor(5), IsEmpty());
}

TEST_F(ReadTest, EveryWordLightsUpInTurn) {
  OpenFixture();
  const Ref<TalkingText> text = _app.Page()->First();
  std::vector<Ref<TalkingSegment>> lit;
  _app.WaitFor([&] {
    for (const Ref<TalkingSegment>& word : text->Segments()) {
      // The condition is polled many times while a word stays lit, so each word is noted only
      // once, in the order it first lights up.
      if (word->Highlight() && std::ranges::count(lit, word) == 0) lit.push_back(word);
    }
    // Without the check on lit, the wait could end before the speech had begun.
    return !lit.empty() && !text->IsSpeechPlaying();
  });
  EXPECT_EQ(lit, text->Segments());
}

TEST_F(ReadTest, TheNextActivityIsOfferedFromTheLastPageOn) {
  OpenFixture();
  EXPECT_FALSE(_app.Shows("Test"));
  _app.Click(Dot(4));
  EXPECT_FALSE(_app.Next());

  _app.Screen<Read>()->ShowPage(5);
  _app.Click(_app.Back());
  // Page 5 is asked for, yet Back lands on 3, just as it would from page 4. The offer of the test
  // stays although the last page has been left.
  EXPECT_EQ(Page(), 3);
  EXPECT_TRUE(_app.Shows("Test"));
}

TEST_F(ReadTest, RestingArrowsTakeNeitherTapsNorSwipes) {
  _app.Prefs().PrefDelayNextButton()->SetValue(true);
  OpenFixture();
  const Point right(1000, 500);
  const Point left(400, 500);
  // The tap and the swipe both come while the arrows rest, and neither is saved up: four seconds
  // later the page is still 0.
  _app.Tap(_app.Next()->ActualBounds().Center());
  _app.Drag(right, left);
  _app.AdvanceSeconds(4);
  EXPECT_EQ(Page(), 0);

  _app.Drag(right, left);
  _app.AdvanceSeconds(1);
  EXPECT_EQ(Page(), 1);
  // The turn starts a new rest, shown by half opacity. Full opacity four seconds later means that
  // the swipe back will be taken.
  EXPECT_EQ(_app.Next()->Opacity(), 0.5);

  _app.AdvanceSeconds(4);
  EXPECT_EQ(_app.Next()->Opacity(), 1);
  _app.Drag(left, right);
  _app.AdvanceSeconds(1);
  EXPECT_EQ(Page(), 0);
}

TEST_F(ReadTest, TurningInTheMiddleOfATurnLeavesOnePage) {
  OpenFixture();
  for (int turn = 0; turn < 3; ++turn) {
    _app.Tap(_app.Next()->ActualBounds().Center());
    // The pause is short enough for the next tap to arrive during the turn. All three taps must
    // count, and one page view must remain, resting in its proper bounds.
    _app.AdvanceSeconds(0.6);
  }
  _app.Settle();
  EXPECT_EQ(Page(), 3);
  EXPECT_THAT(_app.FindAll<PageView>(), ElementsAre(_app.Page()));
  EXPECT_EQ(_app.Page()->ActualBounds(), StoryView::PageBounds);
}

TEST_F(ReadTest, ASecondTapOnTheDotsComesTooSoon) {
  OpenFixture();
  _app.Tap(Dot(2));
  _app.AdvanceSeconds(0.3);
  _app.Tap(Dot(3));
  // The second tap comes 0.3 seconds after the first and is dropped, not queued.
  EXPECT_EQ(Page(), 2);
}

TEST_F(ReadTest, ExitAsksOnceAPageHasBeenTurned) {
  OpenFixture();
  _app.Click(_app.Next());
  _app.Click(_app.Exit());
  EXPECT_TRUE(_app.Shows("Are you sure you want to Exit?"));
  _app.Click("Yes");
  _app.WaitFor<BookLauncher>();

  _app.GoTo(VeskPage::StoryRead);
  // No page has been turned since the screen was opened anew, so Exit leaves without asking.
  _app.Click(_app.Exit());
  EXPECT_TRUE(_app.Screen<BookLauncher>());
}

TEST_F(ReadTest, GoingBackFromAChaptersPopupLeavesTheDotsAndNextWorking) {
  constexpr int SecondSection = 4;
  _app.OpenStory("Side by Side");
  _app.GoTo(VeskPage::StoryRead);
  _app.Click(Dot(SecondSection));
  // The first click on the dot leaves the page at 0, and so does the Next after it. Only then does
  // the same dot lead to page 4.
  EXPECT_EQ(Page(), 0);
  _app.Click(_app.Next());
  EXPECT_EQ(Page(), 0);

  // Two rounds show that going back leaves the dot usable more than once. Next then leads to page
  // 4, not to page 1.
  for (int round = 0; round < 2; ++round) {
    _app.Click(Dot(SecondSection));
    ASSERT_EQ(Page(), SecondSection);
    _app.Click(_app.Back());
  }
  _app.Click(_app.Next());
  EXPECT_EQ(Page(), SecondSection);
}

TEST_F(ReadTest, ABookIsReadToItsLastPage) {
  const int pages = _app.OpenStory("Red Dust", 1)->PageCount();
  _app.GoTo(VeskPage::StoryRead);
  std::set<int> heard;
  while (true) {
    _app.WaitFor([this] { return static_cast<bool>(_app.Speaking()); });
    // Other texts may be speaking too, so only the page's own first text counts. The set keeps a
    // page from counting twice.
    if (_app.Speaking() == _app.Page()->First()) heard.insert(Page());
    // The check comes after the page has been noted, so the last page, which has no Next, is
    // counted as well.
    if (!_app.Next()) break;
    _app.Click(_app.Next());
  }
  EXPECT_THAT(heard, testing::SizeIs(pages));
  EXPECT_TRUE(_app.Shows("Write"));
}

// A page that reads itself is among the scannables, so it takes the highlight; nothing else is lit
// before a switch is pressed, and the scan goes on behind the page's text.
TEST_F(ReadTest, ThePageBeingReadTakesTheHighlightAndTheScanGoesOnFromIt) {
  for (const ScanType type : {ScanType::DoubleSwitch, ScanType::SingleSwitch}) {
    SCOPED_TRACE(type == ScanType::SingleSwitch ? "one switch" : "two switches");
    _app.UseSwitches(type);
    OpenFixture();
    const Ref<IScannable> read = _app.Page()->First();
    bool otherLit = false;
    _app.WaitFor([&] {
      otherLit = otherLit || (_app.Highlighted() && _app.Highlighted() != read);
      return _app.Highlighted() == read;
    });
    EXPECT_TRUE(_app.Speaking());
    if (type == ScanType::DoubleSwitch) {
      // Only two switches promise that nothing else is lit beforehand. With one switch this is not
      // checked, and the scan must move on without a press.
      EXPECT_FALSE(otherLit);
      _app.PressNextSwitch();
    }
    _app.WaitFor([&] { return _app.Highlighted() != read; }, 3);
    EXPECT_TRUE(_app.Highlighted());
  }
}

TEST_F(ReadTest, TwoSwitchesReadAndTurn) {
  // With automatic reading off, the speech at the end can only come from selecting the text.
  _app.Prefs().PrefAutoRead()->SetValue(false);
  _app.UseSwitches(ScanType::DoubleSwitch);
  OpenFixture();
  _app.SelectWithSwitches(_app.Next());
  EXPECT_EQ(Page(), 1);
  _app.SelectWithSwitches(_app.Page()->First());
  EXPECT_EQ(_app.Speaking(), _app.Page()->First());
}

}  // namespace
}  // namespace Vesk
