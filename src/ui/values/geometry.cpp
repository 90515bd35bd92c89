/*
 * Does the arithmetic, comparison, parsing and printing of points, sizes, paddings and rectangles.
 * `Empty` is a value of its own that many operations test first, either handing it on or leaving
 * it out of the sum. Equality is judged on scaled whole numbers, so tiny differences from
 * floating-point work do not count. Placing one rectangle in another goes through
 * `JustifyFractions` or `MoveInto`.
 */
#include "ui/values/geometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "base/numbers.h"
#include "base/strings.h"
#include "frame/logs/error.h"

namespace Quendry {
namespace {

// Points are compared this way: 1.001 and 1.002 are equal. It compares steps, not distance, so two
// close values on either side of a step still differ.
bool SameHundredths(double a, double b) {
  return ToInt(a * 100) == ToInt(b * 100);
}

// The finer step, for sizes, paddings and rectangles.
bool SameThousandths(double a, double b) {
  return ToInt(a * 1000) == ToInt(b * 1000);
}

/// Unlike `std::clamp`, this bears ends in the wrong order.
double MoveInto(double value, double low, double high) {
  // With `low` 10 and `high` 4, a value of 7 gives 10 and one of 12 gives 4; `std::clamp` would be
  // undefined there.
  return value < low ? low : std::min(value, high);
}

// An `Empty` padding does not take part: the other one is returned unchanged, without `operation`
// being applied.
template <class Operation>
Padding SideBySide(const Padding& a, const Padding& b, Operation operation) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {operation(a.Left, b.Left), operation(a.Top, b.Top), operation(a.Right, b.Right),
          operation(a.Bottom, b.Bottom)};
}

}  // namespace

Point JustifyFractions(BoundsJustify justify) {
  if (justify < BoundsJustify::TopLeft || justify > BoundsJustify::BottomRight) return Point::Zero;
  // Relies on the enum running row by row, three to a row. Value 5 is column 2, row 1, and gives
  // (1, 0.5): the right edge, halfway down.
  const int column = static_cast<int>(justify) % 3;
  const int row = static_cast<int>(justify) / 3;
  return {column * 0.5, row * 0.5};
}

double Point::Magnitude() const {
  return std::sqrt(X * X + Y * Y);
}

Point Point::Scale(double scale) const {
  return IsEmpty() ? Empty : Point(X * scale, Y * scale);
}

Point Point::Within(const Rect& bounds) const {
  if (IsEmpty() || bounds.IsEmpty()) return Empty;
  return {MoveInto(X, bounds.X, bounds.Right()), MoveInto(Y, bounds.Y, bounds.Bottom())};
}

std::string Point::ToString() const {
  return fmt::format("[Point: X={}, Y={}]", FormatNumber(X), FormatNumber(Y));
}

Point Point::Lerp(Point from, Point to, double step) {
  const Point difference = to - from;
  // `step` is not limited, so values outside 0..1 go beyond the two points. From 10 to 30, a step
  // of 0.25 gives 15.
  return difference.IsEmpty() ? Empty : from + difference.Scale(step);
}

Point::LineSegments Point::ConvertToNativeLineSegments(std::span<const Point> points) {
  // Points are taken in pairs, and an odd one out is joined to the first point: three points make
  // two segments, the second from point 2 back to point 0. With no points the count is 0, so the
  // loop never divides by zero.
  LineSegments segments{.Count = static_cast<int>((points.size() + 1) / 2)};
  for (int i = 0; i < 2 * segments.Count; ++i) {
    const Point& point = points[i % points.size()];
    segments.Coordinates.push_back(static_cast<float>(point.X));
    segments.Coordinates.push_back(static_cast<float>(point.Y));
  }
  return segments;
}

bool Point::operator==(const Point& other) const {
  return SameHundredths(X, other.X) && SameHundredths(Y, other.Y);
}

std::string Size::ToString() const {
  if (IsEmpty()) return "Size: Empty";
  return fmt::format("Size: Width={}, Height={}", FormatNumber(Width), FormatNumber(Height));
}

bool Size::operator==(const Size& other) const {
  // Tested first, so that an `Empty` size never equals a real one.
  return IsEmpty() == other.IsEmpty() && SameThousandths(Width, other.Width) &&
         SameThousandths(Height, other.Height);
}

Padding Padding::RectOffset() const {
  if (IsEmpty()) return {};
  return Padding(ToInt(Left), ToInt(Top), ToInt(Right), ToInt(Bottom));
}

std::string Padding::ToString() const {
  return fmt::format("[Padding: Left={}, Top={}, Right={}, Bottom={}]", FormatNumber(Left),
                     FormatNumber(Top), FormatNumber(Right), FormatNumber(Bottom));
}

Padding Padding::operator+(const Padding& other) const {
  return SideBySide(*this, other, std::plus());
}

Padding Padding::operator-(const Padding& other) const {
  return SideBySide(*this, other, std::minus());
}

Padding Padding::operator*(const Padding& other) const {
  return SideBySide(*this, other, std::multiplies());
}

bool Padding::operator==(const Padding& other) const {
  return IsEmpty() == other.IsEmpty() && SameThousandths(Left, other.Left) &&
         SameThousandths(Top, other.Top) && SameThousandths(Right, other.Right) &&
         SameThousandths(Bottom, other.Bottom);
}

Rect Rect::ParseRect(std::string_view text) {
  std::array<double, 4> values{};
  const std::vector<std::string> parts = Split(text, ',');
  bool wellFormed = parts.size() == values.size();
  // Stops at the first bad number, keeping those before it and leaving the rest 0: "1,2,x,4" gives
  // 1, 2, 0, 0. A wrong number of parts gives all zeros.
  for (size_t i = 0; wellFormed && i < values.size(); ++i) {
    const std::optional<double> value = ParseDouble(parts[i]);
    wellFormed = value.has_value();
    values[i] = value.value_or(0);
  }
  if (!wellFormed) Error::WriteLine("ParseRect: error parsing string '{}'", text);
  return {values[0], values[1], values[2], values[3]};
}

bool Rect::Contains(Point point) const {
  // All four edges belong to the rectangle, so neighbours share the points on their common edge.
  return point.X >= X && point.X <= Right() && point.Y >= Y && point.Y <= Bottom();
}

bool Rect::Contains(const Rect& rect) const {
  return Contains(rect.TopLeft()) && Contains(rect.BottomRight());
}

bool Rect::IntersectsWith(const Rect& rect) const {
  // Touching edges count as an intersection, in keeping with `Contains`.
  return Right() >= rect.X && X <= rect.Right() && Bottom() >= rect.Y && Y <= rect.Bottom();
}

void Rect::Intersect(const Rect& rect) {
  const Rect common(Point(std::max(X, rect.X), std::max(Y, rect.Y)),
                    Point(std::min(Right(), rect.Right()), std::min(Bottom(), rect.Bottom())));
  // Only a negative extent means apart. Rectangles that merely touch leave a common one of zero
  // width or height.
  const bool apart = IsEmpty() || rect.IsEmpty() || common.Width < 0 || common.Height < 0;
  *this = apart ? Empty : common;
}

void Rect::Union(const Rect& rect) {
  if (rect.IsEmpty()) return;
  // A rectangle without a valid size has nothing to add and takes on the other. Written as a
  // negation, the test also catches NaN.
  if (!(Width >= 0 && Height >= 0)) {
    *this = rect;
    return;
  }
  *this = Rect(Point(std::min(X, rect.X), std::min(Y, rect.Y)),
               Point(std::max(Right(), rect.Right()), std::max(Bottom(), rect.Bottom())));
}

void Rect::Union(Point point) {
  if (!point.IsEmpty()) Union(Rect(point, Size::Zero));
}

Rect Rect::Union(Rect first, const Rect& second) {
  first.Union(second);
  return first;
}

Rect Rect::PaddedBounds(const Padding& padding) const {
  Rect padded = *this;
  if (padding.IsEmpty()) return padded;
  // Each axis is judged alone, and its padding is skipped if less than 1 would remain. A width of
  // 10 takes a total padding of 9, but with 10 it keeps both position and width.
  if (padding.Width() <= Width - 1) {
    padded.X += padding.Left;
    padded.Width -= padding.Width();
  }
  if (padding.Height() <= Height - 1) {
    padded.Y += padding.Top;
    padded.Height -= padding.Height();
  }
  return padded;
}

Rect Rect::JustifiedBounds(Size size, BoundsJustify justify) const {
  const Point spare(Width - size.Width, Height - size.Height);
  // The fraction says how much of the spare room lies before the content: 40 in 100 at 0.5 starts
  // 30 in. A larger size makes the room negative and sticks out.
  return {Location() + spare * JustifyFractions(justify), size};
}

Rect Rect::ScaledBounds(double scale) const {
  // Can only shrink, never grow. At 0.5, 100 by 50 becomes 50 by 25 about the same centre.
  const double factor = std::clamp(scale, 0.0, 1.0);
  return JustifiedBounds({Width * factor, Height * factor}, BoundsJustify::MiddleCenter);
}

Rect Rect::Within(const Rect& bounds) const {
  if (IsEmpty() || bounds.IsEmpty()) return Empty;
  // The size is cut first, so that the far limit for the position does not fall before the near
  // one. Within 0 to 100, a width of 30 at 90 moves back to 70.
  const double width = std::min(Width, bounds.Width);
  const double height = std::min(Height, bounds.Height);
  return {MoveInto(X, bounds.X, bounds.Right() - width),
          MoveInto(Y, bounds.Y, bounds.Bottom() - height), width, height};
}

std::string Rect::ToString() const {
  return fmt::format("[Rect: X={}, Y={}, Width={}, Height={}]", FormatNumber(X), FormatNumber(Y),
                     FormatNumber(Width), FormatNumber(Height));
}

bool Rect::operator==(const Rect& other) const {
  return IsEmpty() == other.IsEmpty() && SameThousandths(X, other.X) &&
         SameThousandths(Y, other.Y) && GetSize() == other.GetSize();
}

}  // namespace Quendry
