#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>

#include "base/numbers.h"
#include "ui/values/color.h"
#include "ui/values/geometry.h"

// Lets geometry values and colours be the keys of unordered containers.

namespace Quendry {

/// Hashes numbers by their whole `parts` of a unit, which is all that equality looks at.
inline std::size_t HashInParts(int parts, std::initializer_list<double> numbers) {
  constexpr std::size_t Multiplier = 1'000'003;
  std::size_t hash = 0;
  for (const double number : numbers) {
    hash = hash * Multiplier + static_cast<std::size_t>(ToInt(number * parts));
  }
  return hash;
}

}  // namespace Quendry

template <>
struct std::hash<Quendry::Point> {
  size_t operator()(const Quendry::Point& point) const {
    return Quendry::HashInParts(100, {point.X, point.Y});
  }
};

template <>
struct std::hash<Quendry::Size> {
  size_t operator()(const Quendry::Size& size) const {
    return Quendry::HashInParts(1000, {size.Width, size.Height});
  }
};

template <>
struct std::hash<Quendry::Rect> {
  size_t operator()(const Quendry::Rect& rect) const {
    return Quendry::HashInParts(1000, {rect.X, rect.Y, rect.Width, rect.Height});
  }
};

template <>
struct std::hash<Quendry::Padding> {
  size_t operator()(const Quendry::Padding& padding) const {
    return Quendry::HashInParts(1000, {padding.Left, padding.Top, padding.Right, padding.Bottom});
  }
};

template <>
struct std::hash<Quendry::Color> {
  size_t operator()(const Quendry::Color& color) const {
    return 8u * color.A + 4u * color.R + 2u * color.G + color.B;
  }
};
