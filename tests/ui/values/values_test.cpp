/*
 * Checks points, sizes, rectangles, paddings, colours, number ranges and swipes against results
 * worked out by hand, mostly at the edges: empty values, shared borders, malformed text and
 * integer limits. Square is the usual operand of the rectangle tests. Where a parser should
 * complain, the message is announced to the HeadlessHost before the call that logs it.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>
#include <unordered_set>

#include "support/headless_host.h"
#include "ui/values/color.h"
#include "ui/values/geometry.h"
#include "ui/values/number_range.h"
#include "ui/values/value_hashes.h"
#include "ui/views/swipe.h"

namespace Quendry {
namespace {

constexpr Rect Square(0, 0, 10, 10);

// Takes first by value because Intersect changes the rectangle it is called on, and Square is
// constant.
Rect Intersection(Rect first, const Rect& second) {
  first.Intersect(second);
  return first;
}

TEST(Geometry, EqualityIgnoresTinyDifferencesButNotEmptiness) {
  EXPECT_EQ(Point(1.004, 2), Point(1.009, 2));
  // The difference of 0.005 that two points absorb keeps two sizes apart.
  EXPECT_NE(Size(1.004, 2), Size(1.009, 2));
  EXPECT_EQ(Rect::Empty, Rect::Empty);
  EXPECT_NE(Rect::Empty, Rect());
  EXPECT_NE(Size::Empty, Size(-1e12, -1e12));
}

TEST(Geometry, EqualValuesAreOneKey) {
  const std::unordered_set<Point> points{{1.004, 2}, {1.009, 2}, {2, 1}};
  // The rectangle shifted by 0.0004 equals Square and must hash alike, so three entries leave two
  // keys.
  const std::unordered_set<Rect> rects{Square, Square.OffsetRect(0.0004, 0), Rect::Empty};
  EXPECT_EQ(points.size(), 2u);
  EXPECT_EQ(rects.size(), 2u);
}

TEST(Geometry, EdgesBelongToARectangle) {
  EXPECT_TRUE(Square.Contains(Point(10, 10)));
  EXPECT_TRUE(Square.IntersectsWith({10, 0, 5, 5}));
  // Touching at x = 10 gives an overlap of width 0, which is not Empty; one unit further right
  // gives Empty.
  EXPECT_EQ(Intersection(Square, {10, 0, 5, 5}), Rect(10, 0, 0, 5));
  EXPECT_EQ(Intersection(Square, {11, 0, 5, 5}), Rect::Empty);
}

TEST(Geometry, EmptyOperandsGiveNoNaN) {
  EXPECT_EQ(Rect::Union(Square, Rect::Empty), Square);
  EXPECT_EQ(Rect::Union(Rect::Empty, Square), Square);
  EXPECT_EQ(Rect::Union(Square, {-5, 5, 1, 20}), Rect(-5, 0, 15, 25));
  EXPECT_TRUE(Intersection(Square, Rect::Empty).IsEmpty());
  EXPECT_TRUE(Intersection(Rect::Empty, Square).IsEmpty());
  EXPECT_FALSE(Square.IntersectsWith(Rect::Empty));
  // An Empty left operand hands back the right one unchanged, not negated.
  EXPECT_EQ(Padding::Empty - Padding(1, 2, 3, 4), Padding(1, 2, 3, 4));
}

TEST(Geometry, DerivedRectangles) {
  // Padding of 5 + 5 would use up the width of 10, so x and width stay as they were; 4 + 4 leaves
  // a height of 2.
  EXPECT_EQ(Square.PaddedBounds({5, 4, 5, 4}), Rect(0, 4, 10, 2));
  EXPECT_EQ(Square.ScaledBounds(2), Square);
  EXPECT_EQ(Square.ScaledBounds(-1), Rect(5, 5, 0, 0));
  EXPECT_EQ(Square.JustifiedBounds({4, 2}, BoundsJustify::BottomRight), Rect(6, 8, 4, 2));
  EXPECT_EQ(Square.JustifiedBounds({4, 2}, BoundsJustify::MiddleLeft), Rect(0, 4, 4, 2));
  // The height of 30 is cut to 10 and y raised to 0; the right edge at 12 pulls x back to 6.
  EXPECT_EQ(Rect(8, -3, 4, 30).Within(Square), Rect(6, 0, 4, 10));
}

TEST(Geometry, ParsingKeepsWhatCameBeforeAFault) {
  Testing::HeadlessHost host;
  EXPECT_EQ(Rect::ParseRect(" 1, 2.5 ,3,4e1"), Rect(1, 2.5, 3, 40));
  host.ExpectLog("ParseRect: error parsing string '1,2,x,4'");
  EXPECT_EQ(Rect::ParseRect("1,2,x,4"), Rect(1, 2, 0, 0));
  host.ExpectLog("ParseRect: error parsing string '1,2,3'");
  EXPECT_EQ(Rect::ParseRect("1,2,3"), Rect());
}

TEST(Color, ParsesEveryForm) {
  Testing::HeadlessHost host;
  // Three digits are doubled, eight start with alpha, 50% of 255 is cut from 127.5 to 127, and
  // 150% is capped at 255.
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"#8A0", 0xFF88AA00},           {"#12ab34", 0xFF12AB34},
      {"#80FF0000", 0x80FF0000},      {"rgb(100%, 50%, 0%)", 0xFFFF7F00},
      {"rgb(1, 2,150%)", 0xFF0102FF}, {"Dark-Green", 0xFF006400},
      {"rgb(1,2)", 0x00FFFFFF},
  };
  for (const auto& [text, argb] : cases)
    EXPECT_EQ(Color::Parse(text), Color::FromArgb(argb)) << text;
}

TEST(Color, MalformedTextIsLoggedAndTransparent) {
  Testing::HeadlessHost host;
  for (const std::string text : {"", "#", "#GGG", "#12345", "#-12", "rgb(300,0,0)", "rgb(a,b,%)"}) {
    host.ExpectLog("Color.Parse error: " + text);
    EXPECT_EQ(Color::Parse(text), Colors::Transparent) << text;
  }
  host.ExpectLog("SVGUtils.ParseColor Unsupported color: darkgreen");
  EXPECT_EQ(Color::Parse("darkgreen"), Colors::Transparent);
}

TEST(Color, DerivedColours) {
  EXPECT_EQ(Color::ColorToGrayscale(Colors::Transparent), Colors::White);
  EXPECT_EQ(Color::ColorToGrayscale(Colors::Black), Color(5, 5, 5));
  EXPECT_EQ(Color::DisabledColor(Colors::Black), Color(170, 170, 170));
  EXPECT_EQ(Color::AccentColor(Colors::Shadow), Color(128, 128, 128, 128));
  EXPECT_EQ(Colors::Black.Brightness(0.5), Color(127, 127, 127));
  EXPECT_EQ(Colors::Orange.Brightness(-3), Colors::Black);
  for (int channel = 0; channel < 256; ++channel) {
    const Color gray(channel, channel, channel);
    EXPECT_EQ(gray.Brightness(0), gray);
  }
}

TEST(NumberRange, DrawsStayInsideEvenAtTheIntegerLimits) {
  constexpr int Largest = std::numeric_limits<int>::max();
  EXPECT_EQ(NumberRange(5, 2).GetRandomValue(), 5);
  EXPECT_EQ(NumberRange(-10, 99).NumDigits, 3);
  EXPECT_THAT(NumberRange(Largest - 1, Largest).GetRandomValues(),
              testing::UnorderedElementsAre(Largest - 1, Largest));

  // The span does not fit an int, and just the first 32768 values from the lower end come back.
  const std::vector<int> values = NumberRange(-Largest, Largest).GetRandomValues();
  const std::set<int> distinct(values.begin(), values.end());
  EXPECT_EQ(distinct.size(), 32768u);
  EXPECT_EQ(*distinct.rbegin(), -Largest + 32767);
}

TEST(Swipe, NeedsLengthAndOneClearAxis) {
  // Ten units of travel suffice and 9 do not, with moves back and forth added up: 6 + 6 + 6 = 18.
  // The longer axis must exceed twice the other, so {13, 6} passes and {12, 6} fails. The first
  // stroke ends 50 to the right, yet its opening move decides.
  const std::pair<std::vector<Point>, std::optional<SwipeDirection>> cases[] = {
      {{{0, 0}, {-30, 0}, {50, 0}}, SwipeDirection::Left},
      {{{0, 0}, {13, 6}}, SwipeDirection::Right},
      {{{0, 0}, {0, -10}}, SwipeDirection::Up},
      {{{0, 0}, {0, 6}, {0, 0}, {0, 6}}, SwipeDirection::Down},
      {{{0, 0}, {12, 6}}, std::nullopt},
      {{{0, 0}, {9, 0}}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& [stroke, direction] : cases) EXPECT_EQ(RecognizeSwipe(stroke), direction);
}

}  // namespace
}  // namespace Quendry
