/*
 * Feeds path texts to the parser and checks the start, the segment ends, the bounds and whether
 * the path is closed. Good texts give a path and an empty one gives none. A malformed number is
 * logged and read on, while missing numbers throw.
 */
#include "ui/shapes/svg_path.h"

#include <gmock/gmock.h>

#include "support/test_app.h"
#include "ui/shapes/shape_style.h"
#include "ui/shapes/shapes.h"

namespace Quendry {
namespace {

TEST(SvgPath, ReadsCommandsAndTellsClosedPaths) {
  // A path counts as closed through Z or when it ends where it began, but a later M or m moves the
  // start and leaves it open. A minus sign begins a new number, so 25E-1-1 reads as 2.5 and -1. Q
  // is skipped. The spare pair 9,9 after a full curve draws nothing, yet the next line counts from
  // (1, 1) + (9, 9) and ends at (11, 11).
  const struct {
    const char* text;
    Point start;
    std::vector<Point> ends;
    bool closed;
  } cases[] = {
      {"M10,10 L20,10 L20,20 Z", {10, 10}, {{20, 10}, {20, 20}}, true},
      {"M0,0 l10,0 l0,10 l-10,-10", {0, 0}, {{10, 0}, {10, 10}, {0, 0}}, true},
      {"M1-2H5v3h-1V9", {1, -2}, {{5, -2}, {5, 1}, {4, 1}, {4, 9}}, false},
      {"M1e1,3 Q1 2 3 4 L25E-1-1", {10, 3}, {{2.5, -1}}, false},
      {"M1,1c1,0 2,0 3,3 9,9l1,1", {1, 1}, {{4, 4}, {11, 11}}, false},
      {"m1,1 l5,0 m0,5 l2,0 l-2,0", {6, 6}, {{6, 1}, {8, 6}, {6, 6}}, false},
      {"M1,1 L2,2 Z M3,3", {3, 3}, {{2, 2}}, false},
      {" M5,5 ", {5, 5}, {}, false},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.text);
    const BezierPathInfo path = SvgPath::Parse(expected.text).value();
    std::vector<Point> ends;
    for (const BezierSegment& segment : path.Segments) ends.push_back(segment.Point3);
    EXPECT_EQ(path.Start, expected.start);
    EXPECT_EQ(ends, expected.ends);
    EXPECT_EQ(path.IsClosed, expected.closed);
  }
  EXPECT_FALSE(SvgPath::Parse(""));
}

TEST(SvgPath, ACurveKeepsItsControlPointsWithinTheBounds) {
  const BezierPathInfo path = SvgPath::Parse("M10,10 C10,50 30,50 30,10").value();
  // The curve itself only gets down to y 40, but the bounds take in the control points at y 50.
  EXPECT_EQ(path.Bounds, Rect(10, 10, 20, 40));
  EXPECT_EQ(path.Segments.at(0).CalcPoint(path.Start, 0.5), Point(20, 40));
}

TEST(SvgPath, LogsBadNumbersAndRefusesMissingOnes) {
  Testing::TestApp app;
  app.ExpectLog("SVGUtils.ParceNumbers 2 error: 1.2.3,4 : 1.2.3");
  // The number with two points is read as 0 and the rest of the text still counts.
  EXPECT_EQ(SvgPath::Parse("M1.2.3,4")->Start, Point(0, 4));
  for (const char* text : {"M1", "M0,0 H", "C1,2 3,4", "C1,2 3,4 5,6 7"}) {
    EXPECT_THROW(SvgPath::Parse(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace Quendry
