/*
 * Weighs the four points of a cubic curve by factors that add up to 1: at step 0.5 they are 1/8,
 * 3/8, 3/8 and 1/8.
 */
#include "ui/shapes/bezier.h"

namespace Quendry {

Point BezierSegment::CalcPoint(double step, Point start, Point point1, Point point2, Point point3) {
  const double rest = 1 - step;
  return start.Scale(rest * rest * rest) + point1.Scale(3 * rest * rest * step) +
         point2.Scale(3 * rest * step * step) + point3.Scale(step * step * step);
}

}  // namespace Quendry
