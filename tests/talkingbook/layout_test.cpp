/*
 * Measures where words, arrows and pictures end up once a text has been laid out. AddText places a
 * text on the fixture's page, Lines groups its segments by height, and WordOnScreen finds a single
 * word to compare with its neighbours. Pictures from bundles arrive later than the text, so those
 * tests wait for them before measuring. Small tolerances absorb rounding and the space at a line's
 * end.
 */
#include "talking_fixture.h"
#include "talkingbook/controls/play_sprite.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class LayoutTest : public TalkingFixture {
 protected:
  /// The words of each line, top first.
  static Strings Lines(const TalkingText& text) {
    // The map sorts by height, which puts the top line first. Words share a line only if their
    // heights are exactly equal.
    std::map<double, Strings> byY;
    for (const auto& segment : text.Segments()) byY[segment->Y()].push_back(segment->ToString());
    Strings lines;
    for (const auto& [y, words] : byY) lines.push_back(Join(words, " "));
    return lines;
  }

  Ref<TalkingSegment> WordOnScreen(const std::string& word) const {
    return _app.Find<TalkingSegment>(word);
  }
};

TEST_F(LayoutTest, WrapsInsideItsRectangleAndIndentsOnlyTheFirstLine) {
  const auto text =
      AddText(Timed("The quick brown fox jumps over the lazy dog", 0), 200, TalkingJustify::Left);
  ASSERT_GT(Lines(*text).size(), 1U);
  // Joining the lines gives back the whole text, so wrapping neither lost nor reordered a word.
  EXPECT_EQ(Join(Lines(*text), " "), text->ToString());
  EXPECT_EQ(text->X(), Left);
  EXPECT_NEAR(WordOnScreen("The")->TextX(), Left + _font->Height(), 1);
  // A line may run over the width of 200 by one space, the blank behind its last word.
  EXPECT_LE(text->Bounds().Right(), Left + 200 + _font->SpaceWidth());
  EXPECT_LT(text->PlayButton()->ActualBounds().Right(), WordOnScreen("The")->ActualBounds().X);
}

TEST_F(LayoutTest, CentresEachPhraseOnItsOwnLineUnlessItRunsOn) {
  const auto text = AddText(
      Timed("A long title", 0) + Timed("by", 2000, 400, "newLine='false'") + Timed("Me", 3000), 600,
      TalkingJustify::Center);
  EXPECT_THAT(Lines(*text), ElementsAre("A long title", "by Me"));
  const double right = WordOnScreen("Me")->TextX() + WordOnScreen("Me")->Width();
  // The middle of the two words together must lie at half of the width, 600 / 2 = 300.
  EXPECT_NEAR((WordOnScreen("by")->TextX() + right) / 2, Left + 300, 1.5);
}

TEST_F(LayoutTest, ThePhrasesOfABulletItemLineUpBehindTheBullet) {
  AddText(Timed("Pets", 0) + Timed("cats", 1000, 400, "bullet='true'") +
          Timed("purr", 2000, 400, "newLine='true'"));
  EXPECT_GT(WordOnScreen("•")->TextX(), Left + _font->Height() / 2);
  // The new line starts under "cats", not under the bullet in front of it.
  EXPECT_NEAR(WordOnScreen("purr")->TextX(), WordOnScreen("cats")->TextX(), 4);
}

TEST_F(LayoutTest, AParagraphWithoutShownWordsHasNoSegmentsAndNoArrow) {
  const auto text = AddText("<phrase><word hidden='true'>secret</word></phrase>");
  EXPECT_EQ(text->Count(), 0);
  EXPECT_FALSE(text->PlayButton());
  EXPECT_FALSE(text->WantsToScan());
}

TEST_F(LayoutTest, APictureBesideAWordComesBeforeItsPunctuation) {
  _content.AddPicture("builtin/Icons/cat.png", 400, 200);
  _page->SetIconResources(_builtIn, "Icons");
  // A missing picture is logged, and its word is still shown.
  _app.ExpectLog("TalkingText.CreatePhrases - Missing icon: none.png");
  const auto text = AddText(
      "<phrase><word icon='none.png' AudioEnd='300'>My</word>"
      "<word icon='cat.png' AudioEnd='900'>cat.</word></phrase>");
  // The full stop has become a segment of its own, to leave a place for the picture between it and
  // the word.
  EXPECT_EQ(text->ToString(), "My cat .");
  const auto icon = WordOnScreen("cat")->Icon();
  // The width follows the font's height, not the 400 pixels of the file.
  EXPECT_NEAR(icon->Width(), _font->Height() * 2.9, 0.01);
  EXPECT_NEAR(WordOnScreen(".")->ActualBounds().X, icon->ActualBounds().Right(), 1);
  text->HighlightWords(0.5);
  // Both parts keep the range of the one word, 0.3 to 0.9 s, so they light up together.
  EXPECT_EQ(Lit(), "cat .");
}

TEST_F(LayoutTest, NeighboursInOnePhraseShareThePictureOverThem) {
  _content.AddPicture("bundles/Stories/Icons/ice.png", 40, 40);
  _page->SetIconResources(_bundles, "Icons");
  const std::string icon = "icon='ice.png' icon_placement='top' ignoreTimecode='true'";
  AddText(
      fmt::format("<phrase><word {0}>ice</word><word {0}>cream</word></phrase>"
                  "<phrase><word {0}>cone</word></phrase>",
                  icon));
  _app.WaitFor([&] { return WordOnScreen("cone")->Icon()->Width() > 1; });
  // The picture belongs to the first word of the pair. "cone" has the same icon but gets its own,
  // being in another phrase.
  EXPECT_FALSE(WordOnScreen("cream")->Icon());
  const Rect shared = WordOnScreen("ice")->Icon()->ActualBounds();
  // Centred where the second word begins, the picture spans both.
  EXPECT_NEAR(shared.Center().X, WordOnScreen("cream")->ActualBounds().X, 1);
  EXPECT_LT(shared.Bottom(), WordOnScreen("ice")->ActualBounds().Y);
}

TEST_F(LayoutTest, MakesRoomForAPictureWhenItHasLoaded) {
  _content.AddPicture("bundles/Stories/Icons/sun.png", 40, 30);
  _page->SetIconResources(_bundles, "Icons");
  AddText("<phrase><word icon='sun.png' AudioEnd='300'>sun</word><word>shines</word></phrase>");
  _app.WaitFor([&] { return WordOnScreen("sun")->IsReady(); });
  _app.Step();
  // The word's width doesn't include its picture, so the next word moves on by the picture's 40 as
  // well.
  EXPECT_NEAR(WordOnScreen("shines")->X(), WordOnScreen("sun")->Width() + 40, 0.01);
}

TEST_F(LayoutTest, OtherTextsFlowOnAndAreReadOn) {
  AddNarration();
  const auto first = AddText(Timed("I think", 0));
  const auto second = AddText(Timed("that dogs are the very best pets", 2000, 100));
  first->AlignOtherTalkingText({second}, 200);
  EXPECT_EQ(WordOnScreen("that")->TextY(), WordOnScreen("think")->TextY());
  EXPECT_GT(WordOnScreen("pets")->TextY(), WordOnScreen("think")->TextY());
  // The first text's bounds grow to take in the words that flowed on from it.
  EXPECT_TRUE(first->Text::ActualBounds().Contains(WordOnScreen("pets")->ActualBounds().Center()));
  EXPECT_FALSE(second->ShowPlayButton());
  // One click on the first text reads both, which is why the second needs no arrow.
  first->Click();
  EXPECT_EQ(Join(Watch(3), " "), "I think that dogs are the very best pets");
}

}  // namespace
}  // namespace Testing
