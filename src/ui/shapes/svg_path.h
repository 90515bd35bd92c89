#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "ui/shapes/bezier.h"

namespace Quendry {

/// Reads the M, L, H, V, C and Z commands of an SVG path, absolute and relative, and passes over
/// all others. Each command makes one segment at most, and all sub-paths share one list.
///
/// A number that cannot be read is logged and counts as 0. A command with too few numbers throws
/// `std::invalid_argument`.
class SvgPath {
 public:
  /// None for a text that makes no segment and does not move from the origin.
  static std::optional<BezierPathInfo> Parse(std::string_view text);

  explicit SvgPath(std::string_view text);

  bool Closed() const { return _path.IsClosed; }
  void SetClosed(bool closed) { _path.IsClosed = closed; }

 private:
  void Apply(char command, std::span<const double> numbers);
  void MoveTo(Point point);
  void LineTo(Point point);
  void CurveTo(Point origin, std::span<const double> numbers);
  void Close();
  void GrowBounds(Point point);

  BezierPathInfo _path;
  Point _current;
  int _relativeMoves = 0;
  bool _closesItself = true;
};

}  // namespace Quendry
