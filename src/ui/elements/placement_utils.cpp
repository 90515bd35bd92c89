/*
 * Works out centred locations for elements and converts or computes points. The placing functions
 * take the offset from `RectUtils::Centered` and hand it to the element, and the `MoveWith` forms
 * set the parent before they do the same. Bounds therefore count in the coordinates of the
 * element's parent.
 */
#include "ui/elements/placement_utils.h"

#include <cmath>

#include "ui/elements/native_sprite.h"

namespace Quendry {
namespace PlacementUtils {

void PlaceCentered(NativeElement& element, const Rect& bounds, std::optional<int> z) {
  element.SetLocation(RectUtils::Centered(element.GetSize(), bounds).Location());
  // Without a `z` the element keeps the one it has.
  if (z) element.SetZ(*z);
}

void PlaceCentered(NativeElement& element, double x, double y, std::optional<int> z) {
  // An empty rectangle makes the point the centre: a 40 by 20 element at (100, 50) goes to (80,
  // 40).
  PlaceCentered(element, Rect(x, y, 0, 0), z);
}

void PlaceXCentered(NativeElement& element, const Rect& bounds, double y, int z) {
  element.Place(RectUtils::Centered(element.Width(), bounds.X, bounds.Width), y, z);
}

void PlaceYCentered(NativeElement& element, const Rect& bounds, double x, int z) {
  element.Place(x, RectUtils::Centered(element.Height(), bounds.Y, bounds.Height), z);
}

void MoveWithXCentered(NativeSprite& sprite, NativeSprite& parent, const Rect& bounds, double y,
                       int z) {
  sprite.SetParent(&parent);
  PlaceXCentered(sprite, bounds, y, z);
}

void MoveWithXCentered(NativeSprite& sprite, NativeSprite& parent, double y, int z) {
  MoveWithXCentered(sprite, parent, Rect(parent.GetSize()), y, z);
}

void MoveWithYCentered(NativeSprite& sprite, NativeSprite& parent, const Rect& bounds, double x,
                       int z) {
  sprite.SetParent(&parent);
  PlaceYCentered(sprite, bounds, x, z);
}

void MoveWithYCentered(NativeSprite& sprite, NativeSprite& parent, double x, int z) {
  MoveWithYCentered(sprite, parent, Rect(parent.GetSize()), x, z);
}

}  // namespace PlacementUtils

namespace PointUtils {

// The list is taken by value and converted in place, so a caller that passes a copy keeps its own
// points.
std::vector<Point> NativePoints(std::vector<Point> points, double width, double height) {
  for (Point& point : points) point = NativePoint(point, width, height);
  return points;
}

Point CirclePoint(Point center, double radius, double angle) {
  // Sine goes with x and cosine is subtracted from y, which grows downward here: radius 10 around
  // (50, 50) gives (50, 40) at 0 and (60, 50) at a quarter turn.
  return {center.X + std::sin(angle) * radius, center.Y - std::cos(angle) * radius};
}

}  // namespace PointUtils
}  // namespace Quendry
