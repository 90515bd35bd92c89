#pragma once

namespace Quendry {

/// Names one of the framework's highlight pictures.
enum class HighlightShape {
  Rect,
  RoundedRect4,
  RoundedRect8,
  RoundedRect10,
  RoundedRect14,
  RoundedRect16,
  RoundedRect21,
  RoundedRect26,
  Circle64,
  Circle132,
  Circle164,
  Ellipse96x59,
};

}  // namespace Quendry
