#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace Engine {

// The engine has one orientation throughout: x grows to the right, y downward, and positive angles
// turn clockwise on screen.

enum class Axis { Horizontal, Vertical };

/// A point, an offset or a size.
struct Vector2 {
  double x = 0;
  double y = 0;

  constexpr double& operator[](Axis axis) { return axis == Axis::Horizontal ? x : y; }
  constexpr double operator[](Axis axis) const { return axis == Axis::Horizontal ? x : y; }

  double Length() const;

  friend constexpr bool operator==(Vector2, Vector2) = default;
  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator*(Vector2 a, double f) { return {a.x * f, a.y * f}; }
  friend constexpr Vector2 operator/(Vector2 a, double f) { return {a.x / f, a.y / f}; }
  /// The product taken coordinate by coordinate.
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
};

/// An upright rectangle. Its left and top edges are inside, its right and bottom edges outside.
template <typename Number>
struct BasicBox {
  Number x = 0;
  Number y = 0;
  Number width = 0;
  Number height = 0;

  static constexpr BasicBox FromEdges(Number left, Number top, Number right, Number bottom) {
    return {left, top, right - left, bottom - top};
  }

  constexpr Number Right() const { return x + width; }
  constexpr Number Bottom() const { return y + height; }
  constexpr Vector2 Origin() const { return {static_cast<double>(x), static_cast<double>(y)}; }
  constexpr Vector2 Size() const {
    return {static_cast<double>(width), static_cast<double>(height)};
  }
  constexpr Vector2 Center() const { return Origin() + Size() / 2; }
  constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }

  constexpr bool Contains(Vector2 point) const {
    return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
  }
  constexpr bool Contains(const BasicBox& other) const {
    return other.x >= x && other.y >= y && other.Right() <= Right() && other.Bottom() <= Bottom();
  }

  /// The common part; all zero when there is none.
  constexpr BasicBox Intersection(const BasicBox& other) const {
    const BasicBox common =
        FromEdges(std::max(x, other.x), std::max(y, other.y), std::min(Right(), other.Right()),
                  std::min(Bottom(), other.Bottom()));
    return common.IsEmpty() ? BasicBox{} : common;
  }

  /// The smallest box around both. An empty box adds nothing.
  constexpr BasicBox Union(const BasicBox& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return FromEdges(std::min(x, other.x), std::min(y, other.y), std::max(Right(), other.Right()),
                     std::max(Bottom(), other.Bottom()));
  }

  /// Grown by `dx` on the left and on the right, and by `dy` at the top and at the bottom.
  constexpr BasicBox Inflated(Number dx, Number dy) const {
    return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
  }

  friend constexpr bool operator==(const BasicBox&, const BasicBox&) = default;
};

/// A rectangle in layout units.
using Box = BasicBox<double>;
/// A rectangle of whole pixels, rows counted from the top.
using PixelBox = BasicBox<int>;

/// How many pixels a box holds, which can be more than an `int` counts.
constexpr long long Area(const PixelBox& box) {
  return static_cast<long long>(box.width) * box.height;
}

/// Distances inward from the four edges of a box.
struct Insets {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  constexpr Vector2 Leading() const { return {left, top}; }
  constexpr Vector2 Total() const { return {left + right, top + bottom}; }
  constexpr bool IsZero() const { return *this == Insets{}; }

  friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

/// A colour with straight (not premultiplied) alpha.
struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  static constexpr Rgba White() { return {255, 255, 255, 255}; }
  static constexpr Rgba Black() { return {0, 0, 0, 255}; }
  static constexpr Rgba Clear() { return {0, 0, 0, 0}; }

  constexpr Rgba WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(Rgba, Rgba) = default;
};

/// Maps (x, y) to (xx·x + xy·y + dx, yx·x + yy·y + dy).
struct Affine {
  double xx = 1;
  double yx = 0;
  double xy = 0;
  double yy = 1;
  double dx = 0;
  double dy = 0;

  static constexpr Affine Translation(Vector2 by) { return {1, 0, 0, 1, by.x, by.y}; }
  static constexpr Affine Scaling(Vector2 by) { return {by.x, 0, 0, by.y, 0, 0}; }
  static Affine Rotation(double degrees);

  /// The same mapping done around `center` instead of the origin.
  constexpr Affine About(Vector2 center) const {
    return Translation(center) * *this * Translation(center * -1);
  }

  constexpr Vector2 Apply(Vector2 point) const {
    return {xx * point.x + xy * point.y + dx, yx * point.x + yy * point.y + dy};
  }
  /// The upright box around the mapped corners of `box`.
  Box Bounds(const Box& box) const;
  /// None when the mapping flattens the plane or is not finite.
  std::optional<Affine> Inverse() const;

  /// `b` first, then `a`.
  friend constexpr Affine operator*(const Affine& a, const Affine& b) {
    return {a.xx * b.xx + a.xy * b.yx,        a.yx * b.xx + a.yy * b.yx,
            a.xx * b.xy + a.xy * b.yy,        a.yx * b.xy + a.yy * b.yy,
            a.xx * b.dx + a.xy * b.dy + a.dx, a.yx * b.dx + a.yy * b.dy + a.dy};
  }
  friend constexpr bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace Engine
