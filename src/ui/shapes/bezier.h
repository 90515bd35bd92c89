#pragma once

#include <vector>

#include "ui/values/geometry.h"

namespace Quendry {

/// A cubic curve that starts where the segment before it ends.
struct BezierSegment {
  Point Point1;
  Point Point2;
  /// The end; the other two are the control points.
  Point Point3;

  BezierSegment(Point point1, Point point2, Point point3)
      : Point1(point1), Point2(point2), Point3(point3) {}
  /// A straight line.
  explicit BezierSegment(Point end) : BezierSegment(end, end, end) {}

  /// The point at `step`, which is 0 at the start and 1 at the end.
  static Point CalcPoint(double step, Point start, Point point1, Point point2, Point point3);
  Point CalcPoint(Point start, double step) const {
    return CalcPoint(step, start, Point1, Point2, Point3);
  }
};

struct BezierPathInfo {
  Point Start;
  std::vector<BezierSegment> Segments;
  /// Around every point, control points included.
  Rect Bounds = Rect::Empty;
  bool IsClosed = false;
};

}  // namespace Quendry
