/*
 * Checks that a text takes its size from its font, lays itself out again when needed and is drawn
 * in the right colours and places. Sizes are compared with what the font itself measures, so most
 * numbers follow the font in use. Some setters take effect at once, while a change of wrapping
 * waits for Rebuild.
 */
#include "ui/text/text.h"

#include "resources/font_resource.h"
#include "ui/look_and_feel.h"
#include "ui/view_fixture.h"

namespace Quendry {
namespace {

using TextTest = ViewFixture;

TEST_F(TextTest, TakesTheSizeThatItsFontMeasures) {
  const Ref<FontDef>& font = FontDef::ItcStone28B();
  const auto words = Words("The cat sat on the mat.");
  const auto text = Make<Text>(*view, words, font);
  const Size natural = font->MeasureString(words);
  EXPECT_EQ(text->GetSize(), natural);
  // One line is 1.2 times as high as the font size: 28 * 1.2 = 33.6.
  EXPECT_NEAR(natural.Height, 33.6, 0.001);

  text->SetMaxWidth(200, TextJustify::Right);
  EXPECT_EQ(text->GetSize(), font->MeasureString(words, 200));
  EXPECT_EQ(text->GetSize(), Size(200, font->MeasureHeight(2, true)));
  EXPECT_EQ(std::ssize(text->LineInfo()), font->GetLineCount(words->Text(), 200));

  text->SetTextWrapping(TextWrapping::NoWrap);
  EXPECT_EQ(text->LineInfo().size(), 2u);
  // SetTextWrapping alone leaves the two lines as they were; only the rebuild joins them into one.
  text->Rebuild();
  EXPECT_EQ(text->LineInfo().size(), 1u);

  text->SetMaxWidth(-1, false);
  // Padding is cut to whole numbers: 3 + 5 adds 8 to the width and 2 + 4 adds 6 to the height.
  text->SetPadding({3.9, 2, 5, 4});
  EXPECT_EQ(text->GetSize(), Size(natural.Width + 8, natural.Height + 6));

  text->SetValue(nullptr);
  // With no words the text still keeps the height of one line besides its padding.
  EXPECT_EQ(text->GetSize(), Size(8, natural.Height + 6));
  EXPECT_EQ(text->Value(), TextResource::Empty());
}

TEST_F(TextTest, RebuildsOnlyWhenWhatItShowsChanges) {
  const auto text = Make<Text>(*view, Words("Quiet"));
  text->SetWidth(500);
  text->SetValue(Words("Quiet"));
  // A rebuild would have measured the width afresh, so 500 shows that an equal text from another
  // resource causes none.
  EXPECT_EQ(text->Width(), 500);

  text->SetCaps(true);
  EXPECT_EQ(text->GetSize(), view->DefaultFont()->MeasureString("QUIET"));
  EXPECT_EQ(text->ToString(), "Quiet");
}

TEST_F(TextTest, IsDrawnInItsColourWhereItsJustificationSays) {
  // The character is a solid block, so a pixel inside it has the plain text colour.
  const auto block = Make<Text>(*view, Words("\u2588"), 300.0, TextJustify::Left,
                                Make<FontDef>(FontDef::ItcStone18(), 40), Colors::Red);
  block->SetPadding({20, 0});
  block->SetColor(Colors::Blue, Colors::Yellow);
  // The padding of 20 keeps the ink within 20 to 280. The points at 10 and 290 must therefore show
  // the background in each case.
  const std::pair<TextJustify, double> cases[] = {
      {TextJustify::Left, 30}, {TextJustify::Center, 150}, {TextJustify::Right, 270}};
  for (const auto& [justify, inkX] : cases) {
    block->SetTextJustify(justify);
    app.Step();
    for (const double x : {10, 30, 150, 270, 290}) {
      EXPECT_EQ(ColorAt(x, 24), x == inkX ? Colors::Blue : Colors::Yellow) << inkX << " " << x;
    }
  }
}

TEST_F(TextTest, TheEmojiFontStaysWhite) {
  const auto emoji = Make<FontDef>(FontResource::Emoji(), 30);
  const auto text = Make<Text>(*view, Words("\u0080"), emoji, Colors::Red);
  text->SetColor(Colors::Blue);
  EXPECT_EQ(text->GetColor(), Colors::White);

  text->SetFont(FontDef::ItcStone14());
  text->SetColor(Colors::Blue);
  EXPECT_EQ(text->GetColor(), Colors::Blue);
  // Going back to the emoji font turns the text white by itself, without another SetColor.
  text->SetFont(emoji);
  EXPECT_EQ(text->GetColor(), Colors::White);
}

TEST_F(TextTest, HighlightIsOneBoxThatGoesWithTheText) {
  const auto text = Make<Text>(*view, Words("Marked"));
  text->SetHighlight(true);
  text->SetHighlight(true);
  ASSERT_EQ(text->ChildElements().size(), 1u);
  const Ref<NativeElement> box = text->ChildElements().front();
  app.Step();
  // A point this close to the corner shows the box behind the text and not a letter.
  EXPECT_EQ(ColorAt(0.5, 0.5), LookAndFeel::Colors::Highlight());

  text->Purge();
  EXPECT_TRUE(box->Destroyed());
  app.Step();
  EXPECT_EQ(text->GetColor(), Colors::Transparent);
  // Has to come before the call that logs. A value set on a destroyed text is reported there and
  // does not throw.
  app.ExpectLog("NativeText.RebuildLayout failed!");
  text->SetValue(Words("Too late"));
}

}  // namespace
}  // namespace Quendry
