#include "ui/canvas/raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Quendry::Raster {
namespace {

/// A midpoint scan in whole numbers, whose decision values are four times the true ones. It walks a
/// quarter of the ellipse, first the steep side row by row, then the flat cap column by column, and
/// mirrors each step into an upper and a lower span.
class EllipseFiller {
 public:
  EllipseFiller(int left, int low, int right, int high, const PlotSpan& plot)
      : _plot(plot),
        _left(left),
        _low(low),
        _right(right),
        _high(high),
        _radiusX((right - left) / 2),
        _rowsLeft((high - low) / 2),
        _xx(int64_t{_radiusX} * _radiusX),
        _yy(int64_t{_rowsLeft} * _rowsLeft),
        _decision(_yy + 4 * _xx - 4 * _yy * _radiusX),
        _diagonalStep(8 * _yy + 12 * _xx - 8 * _yy * _radiusX),
        _columnStep(8 * _yy - 8 * _yy * _radiusX),
        _rowStep(12 * _xx) {}

  void Fill() {
    while (!ReachedCap()) StepAlongSide();

    _decision += (12 * _yy + 12 * _xx + 2 * _columnStep - 2 * _rowStep) / 4;
    _diagonalStep += 4 * _yy - 4 * _xx;
    _columnStep += 4 * _yy;
    while (_inset <= _radiusX) StepAlongCap();
  }

 private:
  bool ReachedCap() const {
    return _diagonalStep >= _yy + _xx && _decision >= 0 && (_yy >= _columnStep || _rowsLeft < 1);
  }

  void PlotRows() const {
    _plot(_left + _inset, _right - _inset, _low + _rowsLeft);
    _plot(_left + _inset, _right - _inset, _high - _rowsLeft);
  }

  void StepAlongSide() {
    PlotRows();
    --_rowsLeft;
    if (_decision >= 0 && _yy >= _columnStep) {
      ++_inset;
      _decision += _diagonalStep;
      _diagonalStep += 8 * _yy + 8 * _xx;
      _rowStep += 8 * _xx;
      _columnStep = _diagonalStep - _rowStep;
    } else {
      _decision += _rowStep;
      _diagonalStep += 8 * _xx;
      _rowStep += 8 * _xx;
    }
  }

  void StepAlongCap() {
    PlotRows();
    ++_inset;
    while (_decision >= 0 && _inset <= _radiusX) {
      _decision += _columnStep;
      _columnStep += 8 * _yy;
      _diagonalStep += 8 * _yy;
      ++_inset;
    }
    --_rowsLeft;
    _decision += _diagonalStep;
    _diagonalStep += 8 * _yy + 8 * _xx;
    _columnStep += 8 * _yy;
  }

  const PlotSpan& _plot;
  const int _left;
  const int _low;
  const int _right;
  const int _high;
  const int _radiusX;
  int _rowsLeft;
  int _inset = 0;
  /// The squared radii.
  const int64_t _xx;
  const int64_t _yy;
  int64_t _decision;
  int64_t _diagonalStep;
  int64_t _columnStep;
  int64_t _rowStep;
};

}  // namespace

void Line(int x0, int y0, int x1, int y1, const PlotPixel& plot) {
  const int width = std::abs(x1 - x0);
  const int height = std::abs(y1 - y0);
  const int stepX = x0 < x1 ? 1 : -1;
  const int stepY = y0 < y1 ? 1 : -1;
  int error = (width > height ? width : -height) / 2;

  plot(x0, y0);
  while (x0 != x1 || y0 != y1) {
    const int previous = error;
    if (previous > -width) {
      error -= height;
      x0 += stepX;
    }
    if (previous < height) {
      error += width;
      y0 += stepY;
    }
    plot(x0, y0);
  }
}

void EllipseOutline(int left, int top, int right, int bottom, const PlotPixel& plot) {
  const double radiusX = std::abs(right - left) / 2.0;
  const double radiusY = std::abs(bottom - top) / 2.0;
  const double centerX = (left + right) / 2.0;
  const double centerY = (top + bottom) / 2.0;
  const double xx = radiusX * radiusX;
  const double yy = radiusY * radiusY;

  double x = 0;
  double y = radiusY;
  const auto plotMirrored = [&] {
    for (const double row : {centerY + y, centerY - y}) {
      plot(static_cast<int>(centerX + x), static_cast<int>(row));
      plot(static_cast<int>(centerX - x), static_cast<int>(row));
    }
  };

  double decision = yy - xx * radiusY + xx / 4;
  while (yy * x < xx * y) {
    plotMirrored();
    ++x;
    if (decision >= 0) decision -= 2 * xx * --y;
    decision += 2 * yy * x + yy;
  }

  decision = yy * (x + 0.5) * (x + 0.5) + xx * (y - 1) * (y - 1) - xx * yy;
  while (y >= 0) {
    plotMirrored();
    --y;
    if (decision <= 0) decision += 2 * yy * ++x;
    decision += xx - 2 * xx * y;
  }
}

void EllipseFill(int left, int top, int right, int bottom, const PlotSpan& plot) {
  const auto [minX, maxX] = std::minmax(left, right);
  const auto [minY, maxY] = std::minmax(top, bottom);
  EllipseFiller(minX, minY, maxX, maxY, plot).Fill();
}

}  // namespace Quendry::Raster
