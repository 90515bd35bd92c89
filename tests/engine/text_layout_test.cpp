/*
 * Lays out short texts with installed fonts and checks their widths, heights and line starts, then
 * draws some of them and measures the ink. LayOutText turns text, style and an optional wrap width
 * into a layout, which DrawText paints through cairo into a Texture. The expected widths mostly
 * come from other layouts instead of fixed numbers, so they hold for whatever the font measures.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/image/texture.h"
#include "engine/image/texture_surface.h"
#include "engine/text/font_face.h"
#include "engine/text/text_drawing.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// The tests need the Andika, Open Sans and DejaVu files below this folder.
const std::filesystem::path Fonts = "/usr/share/fonts/truetype";

TextStyle Andika(double size = 20) {
  return {.face = FontFace::FromFile(Fonts / "andika/Andika-Regular.ttf"), .size = size};
}

double WidthOf(std::string_view text, const TextStyle& style = Andika()) {
  return LayOutText(text, style)->Width();
}

std::vector<int> LineStarts(std::string_view text, double wrapWidth = -1,
                            const TextStyle& style = Andika()) {
  std::vector<int> starts;
  // The variable keeps the layout alive while the loop walks over its lines.
  const auto layout = LayOutText(text, style, wrapWidth);
  for (const TextLine& line : layout->Lines()) starts.push_back(line.start);
  return starts;
}

/// Draws in black, ten pixels in from the corner.
std::shared_ptr<Texture> Draw(const TextLayout& layout, double scale, double angle = 0) {
  auto texture = std::make_shared<Texture>(400, 150);
  cairo_t* context = cairo_create(TextureSurface::ForWriting(*texture));
  // The shift comes before the scale, so the margin stays ten pixels at any scale, and the
  // rotation turns about the text's own corner.
  cairo_translate(context, 10, 10);
  cairo_scale(context, scale, scale);
  cairo_rotate(context, angle);
  DrawText(context, layout, 0, 0, 0, 0, 0, 1);
  EXPECT_EQ(cairo_status(context), CAIRO_STATUS_SUCCESS);
  cairo_destroy(context);
  return texture;
}

// Measures the drawn pixels from a given row down. The right side is exclusive: ink in columns 12
// to 14 gives left 12 and right 15. The amount adds up alpha as parts of a full pixel. Without
// ink, left stays at MaxSide and right at 0.
struct Ink {
  int left = Texture::MaxSide;
  int right = 0;
  double amount = 0;

  explicit Ink(const Texture& texture, int fromRow = 0) {
    for (int y = fromRow; y < texture.Height(); ++y) {
      for (int x = 0; x < texture.Width(); ++x) {
        const int alpha = texture.GetPixel(x, y).a;
        if (alpha == 0) continue;
        left = std::min(left, x);
        right = std::max(right, x + 1);
        amount += alpha / 255.0;
      }
    }
  }
};

TEST(TextLayout, LinesHaveOneHeightAndWidthsScaleExactly) {
  EXPECT_DOUBLE_EQ(LayOutText("", Andika())->Height(), 24);
  // A line is 1.2 times the font size, here 24. The final line break opens a third, empty line,
  // and the Hebrew letter does not make its own line taller.
  EXPECT_DOUBLE_EQ(LayOutText("a\n\u05D0\n", Andika())->Height(), 72);
  EXPECT_NEAR(WidthOf("reading", Andika(13)) * 10, WidthOf("reading", Andika(130)), 0.1);
  EXPECT_GT(WidthOf(" "), 3);
  EXPECT_NEAR(WidthOf("cat  "), WidthOf("cat") + 2 * WidthOf(" "), 0.01);
}

TEST(TextLayout, BreaksLinesAndCountsInUtf16Units) {
  EXPECT_THAT(LineStarts("a\r\nb\n\nc"), ElementsAre(0, 3, 5, 6));
  // The accented letter takes one unit, the emoji two and the break one, so b starts at 4.
  // Counting UTF-8 bytes would give 7.
  EXPECT_THAT(LineStarts("é\U0001F600\nb"), ElementsAre(0, 4));
  // The explicit length keeps the zero byte in the string. It and the invalid byte count as one
  // unit each.
  EXPECT_THAT(LineStarts(std::string("\xFF\0\nb", 4)), ElementsAre(0, 3));
  // The width would hold "one two th", but the break goes back to the space. In the next check
  // there is no space, so the word itself is split after every three letters.
  EXPECT_THAT(LineStarts("one two three", WidthOf("one two th")), ElementsAre(0, 8));
  EXPECT_THAT(LineStarts("mmmmmmm", WidthOf("mmm")), ElementsAre(0, 3, 6));
  // Rounding to float can make the width slightly smaller than the text, which must not cause a
  // wrap.
  EXPECT_THAT(LineStarts("one two", static_cast<float>(WidthOf("one two"))), ElementsAre(0));
}

TEST(TextLayout, OneLineIsShapedOnceForEveryAlignment) {
  TextStyle centred = Andika();
  centred.align = TextAlign::Center;
  // Compares the returned pointers: a single unwrapped line gives the same layout object for both
  // alignments. With several lines or a wrap width the alignment matters, so the objects differ.
  EXPECT_EQ(LayOutText("kite", Andika()), LayOutText("kite", centred));
  EXPECT_NE(LayOutText("kite\nhums", Andika()), LayOutText("kite\nhums", centred));
  EXPECT_NE(LayOutText("kite hums", Andika(), 30), LayOutText("kite hums", centred, 30));
}

TEST(TextLayout, MarkupIsShownUnlessAskedFor) {
  TextStyle marked = Andika();
  marked.markup = true;
  EXPECT_NEAR(WidthOf("<b>x</b>"), WidthOf("<b>") + WidthOf("x") + WidthOf("</b>"), 0.5);
  // The italic tags and the unmatched closing tag vanish, while <u> is shown as plain text.
  EXPECT_NEAR(WidthOf("<i>x</i></b> <u>", marked), WidthOf("x <u>"), 0.5);
  // Line starts count the markup too: "<b>" takes 0 to 2, x is 3 and the break 4, so y starts at
  // 5.
  EXPECT_THAT(LineStarts("<b>x\ny", -1, marked), ElementsAre(0, 5));
  EXPECT_GT(Ink(*Draw(*LayOutText("<b>x", marked), 2)).amount,
            Ink(*Draw(*LayOutText("x", marked), 2)).amount * 1.1);
}

TEST(TextLayout, FilesOfOneFamilyAreDifferentFaces) {
  const auto widthIn = [](const char* file) {
    return WidthOf("weight", {.face = FontFace::FromFile(Fonts / "open-sans" / file), .size = 20});
  };
  const double light = widthIn("OpenSans-Light.ttf");
  const double bold = widthIn("OpenSans-Bold.ttf");
  EXPECT_GT(bold, light + 5);
  EXPECT_EQ(FontFace::FromFile("/etc/passwd"), nullptr);

  const TextStyle boldOfFamily{
      .face = FontFace::FromFile(Fonts / "dejavu/DejaVuSans.ttf"), .size = 20, .bold = true};
  const TextStyle boldFile{.face = FontFace::FromFile(Fonts / "dejavu/DejaVuSans-Bold.ttf"),
                           .size = 20};
  // Asking for bold with the regular file must give exactly the width of the family's bold file.
  EXPECT_EQ(WidthOf("weight", boldOfFamily), WidthOf("weight", boldFile));
}

TEST(TextDrawing, InkFillsTheMeasuredWidthAtAnyScaleAndFollowsTheAlignment) {
  TextStyle style = Andika();
  style.align = TextAlign::Right;
  const auto layout = LayOutText("HHHHHHHH\nH", style);
  for (const double scale : {1.0, 2.5}) {
    const auto upright = Draw(*layout, scale);
    const Ink ink(*upright);
    EXPECT_NEAR(ink.left, 10, 3 * scale);
    EXPECT_NEAR(ink.right, 10 + layout->Width() * scale, 3 * scale);
    // The second line starts at 10 + 24 * scale. Starting two units lower, at row 36 or 75, leaves
    // out the first line, so this is the right edge of the lone H.
    EXPECT_NEAR(Ink(*upright, static_cast<int>(10 + 26 * scale)).right, ink.right, 1);
    EXPECT_NEAR(Ink(*Draw(*layout, scale, 0.01)).amount, ink.amount, ink.amount * 0.03);
  }
}

TEST(TextDrawing, APictureFontDrawsItsPicturesInTheirOwnColours) {
  constexpr Pixel Green{0, 255, 0, 255};
  const auto picture = std::make_shared<Texture>(8, 8);
  picture->Fill(Green);
  // Six pictures reach from U+0080 to U+0085, both included.
  const TextStyle style{.face = FontFace::FromPictures(std::vector(6, picture)), .size = 20};

  // U+0085 would otherwise be a line break.
  const auto layout = LayOutText("\u0080\u0085\u0085", style);
  EXPECT_EQ(layout->Lines().size(), 1u);
  EXPECT_DOUBLE_EQ(layout->Width(), 72);
  const auto drawn = Draw(*layout, 1);
  // Each picture is 24 wide, so the centres lie at 10 + 12 = 22 and then 24 further each time.
  // DrawText was given black, yet the pictures stay green.
  for (const int x : {22, 46, 70}) EXPECT_EQ(drawn->GetPixel(x, 22), Green) << x;
}

}  // namespace
}  // namespace Engine
