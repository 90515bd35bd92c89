/*
 * Draws shapes on small canvases and compares whole surfaces with rows of characters, so a stray
 * pixel fails a test as surely as one left out. Picture reads the surface back, and later shapes
 * in a test cover earlier ones. Clear lets a test go on with a blank surface of another size.
 */
#include "ui/canvas/canvas.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/image/texture.h"

namespace Quendry {
namespace {

using testing::ElementsAre;

constexpr Color Ink = Colors::Black;
constexpr Color Paint = Colors::White;
constexpr Color None = Colors::Transparent;

/// The rows from the top: '#' for ink, 'o' for paint and '.' for nothing.
std::vector<std::string> Picture(const Canvas& canvas) {
  const Engine::Texture& surface = *canvas.Native();
  std::vector<std::string> rows(surface.Height());
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      const Engine::Pixel pixel = surface.GetPixel(x, y);
      // Alpha comes first, so a transparent pixel counts as nothing whatever its red is. Red alone
      // then tells ink from paint, which holds only for black and white.
      rows[y] += pixel.a == 0 ? '.' : pixel.r == 0 ? '#' : 'o';
    }
  }
  return rows;
}

TEST(Canvas, SurfaceTakesWholePixelsAndAtLeastOne) {
  // Fractions are cut off, and sides that are zero, negative or not finite become one pixel.
  // Size::Empty is a case of its own and gives 100 by 100.
  const std::pair<Size, Size> cases[] = {{{50.9, 20.2}, {50, 20}},
                                         {{0, -3}, {1, 1}},
                                         {Size::Empty, {100, 100}},
                                         {{Infinity, NAN}, {1, 1}}};
  for (const auto& [size, pixels] : cases) {
    const auto surface = Make<Canvas>(size)->Native();
    EXPECT_EQ(Size(surface->Width(), surface->Height()), pixels) << size.ToString();
  }
}

TEST(Canvas, FilledRectanglesAreBlocksAndEmptyOnesOutlines) {
  const auto canvas = Make<Canvas>(9, 5);
  canvas->AddRectangle({0, 0, 4, 3}, Ink, Paint);
  // Without a fill the outline takes one pixel more each way and begins a row higher: 3 by 3 at
  // (5, 2) covers columns 5 to 8 and rows 1 to 4.
  canvas->AddRectangle({5, 2, 3, 3}, Ink, None);
  canvas->AddRectangle({0, 4, 0.9, 1}, Ink, Paint);
  EXPECT_THAT(Picture(*canvas), ElementsAre("####.....",  //
                                            "#oo#.####",  //
                                            "####.#..#",  //
                                            ".....#..#",  //
                                            ".....####"));

  canvas->Clear(5, 4, Paint);
  canvas->AddBorder(1, Ink);
  // Transparent overwrites instead of blending, so this outline erases. Its zero width still gives
  // one column, x 2 in rows 0 to 2, which cuts through the top border.
  canvas->AddRectangle({2, 1, 0, 2}, None, None);
  EXPECT_THAT(Picture(*canvas), ElementsAre("##.##", "#o.o#", "#o.o#", "#####"));
}

TEST(Canvas, LinesHaveWholeThicknesses) {
  const auto canvas = Make<Canvas>(8, 6);
  // NativeLine counts y from the bottom, unlike AddLine, so this line shows in the two lowest
  // rows.
  canvas->NativeLine(0, 0, 3, 1, Ink);
  // For AddLine y 3 means row 2, and the thickness grows upwards from there to row 0.
  canvas->AddLine(0, 3, 2, 3, Paint, 3);
  canvas->AddLine(7, 1, 7, 4, Paint, 2);
  // Thickness is cut to whole pixels: 1.7 draws one column, and the 0.5 below draws nothing.
  canvas->AddLine(4, 1, 4, 2, Ink, 1.7);
  canvas->AddLine(5, 1, 5, 6, Ink, 0.5);
  EXPECT_THAT(Picture(*canvas), ElementsAre("ooo.#.oo",  //
                                            "ooo.#.oo",  //
                                            "ooo...oo",  //
                                            "......oo",  //
                                            "..##....",  //
                                            "##......"));
}

TEST(Canvas, EllipsesFollowTheMidpointRule) {
  const auto canvas = Make<Canvas>(21, 11);
  canvas->NativeEllipseFill(0, 10, 20, 0, Paint);
  std::vector<std::pair<size_t, size_t>> spans;
  for (const std::string& row : Picture(*canvas))
    spans.emplace_back(row.find('o'), row.rfind('o') + 1);
  // The spans are half open. Both ends add up to 20, twice the centre x, so the widest row fills
  // columns 0 to 19 and column 20 stays empty.
  const decltype(spans) expected{{6, 14}, {3, 17}, {2, 18}, {1, 19}, {0, 20}, {0, 20},
                                 {0, 20}, {1, 19}, {2, 18}, {3, 17}, {6, 14}};
  EXPECT_EQ(spans, expected);

  canvas->Clear(7, 5);
  canvas->AddEllipse({0, 1, 6, 4}, Ink, None);
  EXPECT_THAT(Picture(*canvas), ElementsAre("..###..", ".#...#.", "#.....#", ".#...#.", "..###.."));
}

TEST(Canvas, ClipsAtItsEdgesAndSkipsWhatIsNotFinite) {
  const auto canvas = Make<Canvas>(3, 3);
  for (const double bad : {double{NAN}, Infinity, -Infinity, 1e300}) {
    canvas->AddRectangle({0, 0, bad, 2}, Ink, Paint);
    canvas->AddRectangle({0, bad, 2, 2}, Ink, None);
    canvas->AddLine(0, 1, bad, 1, Ink, 2);
    canvas->AddLine(0, 1, 2, 1, Ink, bad);
    canvas->AddEllipse({0, 0, 2, bad}, Ink, Paint);
  }
  // The distance between these ends overflows an int, and the line is dropped, while the one from
  // -40 to 40 below is clipped and drawn.
  canvas->NativeLine(INT_MIN, 0, INT_MAX, 0, Ink);
  canvas->AddRectangle({2, 2, -2, -2}, Ink, Paint);
  EXPECT_THAT(Picture(*canvas), testing::Each("..."));

  canvas->AddRectangle({2, -5, 50, 6}, None, Paint);
  canvas->AddLine(-40, 3, 40, 3, Ink, 1);
  EXPECT_THAT(Picture(*canvas), ElementsAre("..o", "...", "###"));
}

TEST(Canvas, FindsTheCornersThatAnOutlineGoesAround) {
  // Here y runs downwards as negative numbers. The outline leaves the box at the left, passes
  // above, right and below, and returns to the middle, so it goes around three corners but not (0,
  // -10).
  const Engine::Vector2 outline[] = {{5, -5},  {-1, -5}, {-2, -6}, {5, 1},
                                     {11, -5}, {5, -11}, {5, -5}};
  const std::vector<Engine::Vector2> corners{{0, 0}, {10, 0}, {10, -10}};
  EXPECT_EQ(Canvas::Corners(outline, {0, 0, 10, 10}), corners);
}

}  // namespace
}  // namespace Quendry
