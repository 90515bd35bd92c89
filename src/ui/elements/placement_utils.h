#pragma once

#include <optional>
#include <vector>

#include "ui/values/geometry.h"

namespace Quendry {

class NativeElement;
class NativeSprite;

namespace RectUtils {

/// The offset that centres a length inside another.
constexpr double Centered(double dimension, double bounds) {
  return (bounds - dimension) / 2;
}
constexpr double Centered(double dimension, double location, double bounds) {
  return location + Centered(dimension, bounds);
}
constexpr Rect Centered(double width, double height, const Rect& bounds) {
  return {Centered(width, bounds.X, bounds.Width), Centered(height, bounds.Y, bounds.Height), width,
          height};
}
constexpr Rect Centered(Size size, const Rect& bounds) {
  return Centered(size.Width, size.Height, bounds);
}

/// The factor that shrinks a length into another; never above 1.
constexpr double ScaleToFit(double dimension, double bounds) {
  return dimension > 0 && dimension > bounds ? bounds / dimension : 1;
}

}  // namespace RectUtils

/// Centring by an element's unscaled size.
namespace PlacementUtils {

void PlaceCentered(NativeElement& element, const Rect& bounds, std::optional<int> z = {});
/// With its centre on the point.
void PlaceCentered(NativeElement& element, double x, double y, std::optional<int> z = {});
void PlaceXCentered(NativeElement& element, const Rect& bounds, double y, int z);
void PlaceYCentered(NativeElement& element, const Rect& bounds, double x, int z);

/// These attach the sprite to `parent` first. Without bounds it is centred across the whole parent.
void MoveWithXCentered(NativeSprite& sprite, NativeSprite& parent, const Rect& bounds, double y,
                       int z);
void MoveWithXCentered(NativeSprite& sprite, NativeSprite& parent, double y, int z);
void MoveWithYCentered(NativeSprite& sprite, NativeSprite& parent, const Rect& bounds, double x,
                       int z);
void MoveWithYCentered(NativeSprite& sprite, NativeSprite& parent, double x, int z);

}  // namespace PlacementUtils

/// "Native" coordinates have their origin at the centre of a parent of the given size, and y
/// upward.
namespace PointUtils {

constexpr double NativeX(double x, double width) {
  return x - width / 2;
}
constexpr double NativeY(double y, double height) {
  return height / 2 - y;
}
constexpr Point NativePoint(double x, double y, double width, double height) {
  return {NativeX(x, width), NativeY(y, height)};
}
constexpr Point NativePoint(Point point, double width, double height) {
  return NativePoint(point.X, point.Y, width, height);
}
constexpr Point NativePoint(Point point, Size size) {
  return NativePoint(point, size.Width, size.Height);
}
std::vector<Point> NativePoints(std::vector<Point> points, double width, double height);
constexpr Point FromNative(Point native, double width, double height) {
  return {native.X + width / 2, height / 2 - native.Y};
}

/// The angle is in radians: 0 is straight up from the centre, and it grows clockwise.
Point CirclePoint(Point center, double radius, double angle);

}  // namespace PointUtils
}  // namespace Quendry
