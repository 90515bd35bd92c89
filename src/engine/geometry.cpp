/*
 * Holds the geometry that needs floating-point library functions.
 */
#include "engine/geometry.h"

#include <cmath>
#include <numbers>

namespace Engine {

double Vector2::Length() const {
  return std::hypot(x, y);
}

Affine Affine::Rotation(double degrees) {
  const double withinTurn = std::fmod(degrees, 360.0);
  // Whole turns give the exact identity, which the rounded sine of a full turn would miss.
  if (withinTurn == 0) return {};
  const double radians = withinTurn * std::numbers::pi / 180;
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  return {cosine, sine, -sine, cosine, 0, 0};
}

Box Affine::Bounds(const Box& box) const {
  const Vector2 center = Apply(box.Center());
  // Absolute values give the extent without mapping four corners: a 4 by 2 box turned by 90
  // degrees becomes about 2 by 4.
  const double width = std::abs(xx * box.width) + std::abs(xy * box.height);
  const double height = std::abs(yx * box.width) + std::abs(yy * box.height);
  return {center.x - width / 2, center.y - height / 2, width, height};
}

std::optional<Affine> Affine::Inverse() const {
  const double determinant = xx * yy - xy * yx;
  // `isnormal` turns away zero, subnormal, infinite and NaN determinants.
  if (!std::isnormal(determinant) || !std::isfinite(dx) || !std::isfinite(dy)) return std::nullopt;
  const Affine linear{yy / determinant, -yx / determinant, -xy / determinant, xx / determinant};
  // Undoes the offset first, then the linear part.
  return linear * Translation({-dx, -dy});
}

}  // namespace Engine
