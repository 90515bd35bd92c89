#pragma once

#include <functional>

/// Which pixels make up a line or an ellipse. Coordinates must stay within `MaxCoordinate` of zero.
namespace Quendry::Raster {

inline constexpr int MaxCoordinate = 100'000;

using PlotPixel = std::function<void(int x, int y)>;
/// Takes the pixels from `left` up to but not including `right`.
using PlotSpan = std::function<void(int left, int right, int y)>;

/// Bresenham's line, both ends included.
void Line(int x0, int y0, int x1, int y1, const PlotPixel& plot);

/// The midpoint ellipse that touches the four sides of a box.
void EllipseOutline(int left, int top, int right, int bottom, const PlotPixel& plot);

/// The inside of the ellipse in a box, from the middle rows outward. A row may come twice.
void EllipseFill(int left, int top, int right, int bottom, const PlotSpan& plot);

}  // namespace Quendry::Raster
