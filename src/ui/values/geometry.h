#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Positions, sizes, rectangles and insets in layout units: origin at the top-left, y downward.
// Each type has an `Empty` value, made of infinities, that stands for "no value" and is not zero.

namespace Quendry {

/// The nine anchor positions of a rectangle.
enum class BoundsJustify {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

/// How an element is scaled into a rectangle. No fit enlarges; the flips fit and mirror.
enum class BoundsFit { None, Fit, FlipX, FlipY, Flip, Fill, StretchToFill };

inline constexpr double Infinity = std::numeric_limits<double>::infinity();

struct Rect;

struct Point {
  double X = 0;
  double Y = 0;

  static const Point Empty;
  static const Point Zero;

  constexpr Point() = default;
  constexpr Point(double x, double y) : X(x), Y(y) {}

  constexpr bool IsEmpty() const { return X == Infinity && Y == Infinity; }
  /// The distance from the origin; infinite for `Empty`.
  double Magnitude() const;
  Point Scale(double scale) const;
  /// The nearest point inside `bounds`.
  Point Within(const Rect& bounds) const;
  std::string ToString() const;

  /// The point `step` of the way from `from` to `to`; the step is not clamped.
  static Point Lerp(Point from, Point to, double step);

  /// Pairs of points as line segments: x and y of each point in turn.
  struct LineSegments {
    std::vector<float> Coordinates;
    int Count = 0;
  };
  /// Takes the points in pairs; an odd last point is joined to the first.
  static LineSegments ConvertToNativeLineSegments(std::span<const Point> points);

  friend constexpr Point operator+(Point a, Point b) { return {a.X + b.X, a.Y + b.Y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.X - b.X, a.Y - b.Y}; }
  friend constexpr Point operator*(Point a, Point b) { return {a.X * b.X, a.Y * b.Y}; }
  /// Compares whole hundredths.
  bool operator==(const Point& other) const;
};

inline constexpr Point Point::Empty{Infinity, Infinity};
inline constexpr Point Point::Zero{};

struct Size {
  double Width = 0;
  double Height = 0;

  static const Size Empty;
  static const Size Zero;

  constexpr Size() = default;
  constexpr Size(double width, double height) : Width(width), Height(height) {}
  constexpr explicit Size(double dimension) : Size(dimension, dimension) {}

  constexpr bool IsEmpty() const { return Width == -Infinity && Height == -Infinity; }
  std::string ToString() const;

  /// Compares whole thousandths.
  bool operator==(const Size& other) const;
};

inline constexpr Size Size::Empty{-Infinity, -Infinity};
inline constexpr Size Size::Zero{};

/// Insets of the four sides of a rectangle.
struct Padding {
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;

  static const Padding Empty;

  constexpr Padding() = default;
  constexpr Padding(double left, double top, double right, double bottom)
      : Left(left), Top(top), Right(right), Bottom(bottom) {}
  constexpr Padding(double horizontal, double vertical)
      : Padding(horizontal, vertical, horizontal, vertical) {}
  constexpr explicit Padding(double all) : Padding(all, all) {}
  constexpr explicit Padding(Size size) : Padding(size.Width, size.Height) {}

  constexpr bool IsEmpty() const {
    return Left == Infinity && Top == Infinity && Right == -Infinity && Bottom == -Infinity;
  }
  constexpr double Width() const { return IsEmpty() ? 0 : Left + Right; }
  constexpr double Height() const { return IsEmpty() ? 0 : Top + Bottom; }
  /// Each side cut to a whole number, as layout groups take it; all zero for `Empty`.
  Padding RectOffset() const;
  std::string ToString() const;

  /// Side by side. With one `Empty` operand, all three give the other operand.
  Padding operator+(const Padding& other) const;
  Padding operator-(const Padding& other) const;
  Padding operator*(const Padding& other) const;
  /// Compares whole thousandths.
  bool operator==(const Padding& other) const;
};

inline constexpr Padding Padding::Empty{Infinity, Infinity, -Infinity, -Infinity};

/// A rectangle to which all four of its edges belong.
struct Rect {
  double X = 0;
  double Y = 0;
  double Width = 0;
  double Height = 0;

  static const Rect Empty;

  constexpr Rect() = default;
  constexpr Rect(double x, double y, double width, double height)
      : X(x), Y(y), Width(width), Height(height) {}
  constexpr Rect(Point location, Size size)
      : Rect(location.X, location.Y, size.Width, size.Height) {}
  /// Not normalised: the size is negative where `to` lies before `from`.
  constexpr Rect(Point from, Point to) : Rect(from.X, from.Y, to.X - from.X, to.Y - from.Y) {}
  constexpr Rect(double width, double height) : Rect(0, 0, width, height) {}
  constexpr explicit Rect(Size size) : Rect(size.Width, size.Height) {}

  /// Reads "x,y,width,height". A malformed text is logged and gives 0 from the fault onward.
  static Rect ParseRect(std::string_view text);

  constexpr bool IsEmpty() const {
    return X == Infinity && Y == Infinity && Width == -Infinity && Height == -Infinity;
  }
  constexpr double Left() const { return X; }
  constexpr double Top() const { return Y; }
  constexpr double Right() const { return X + Width; }
  constexpr double Bottom() const { return Y + Height; }
  constexpr Point Location() const { return {X, Y}; }
  constexpr Size GetSize() const { return {Width, Height}; }
  constexpr Point TopLeft() const { return {X, Y}; }
  constexpr Point TopRight() const { return {Right(), Y}; }
  constexpr Point BottomLeft() const { return {X, Bottom()}; }
  constexpr Point BottomRight() const { return {Right(), Bottom()}; }
  constexpr Point Center() const { return {X + Width / 2, Y + Height / 2}; }

  bool Contains(Point point) const;
  bool Contains(const Rect& rect) const;
  /// Rectangles that touch intersect; `Empty` intersects nothing.
  bool IntersectsWith(const Rect& rect) const;

  // These change the rectangle itself.
  void SetLocation(Point location) { *this = Rect(location, GetSize()); }
  void SetSize(Size size) { *this = Rect(Location(), size); }
  /// Becomes `Empty` when the two do not intersect.
  void Intersect(const Rect& rect);
  /// An `Empty` operand adds nothing. A rectangle of negative size is replaced by `rect`.
  void Union(const Rect& rect);
  void Union(Point point);
  void Inflate(double width, double height) { *this = InflateRect(width, height); }
  void Inflate(Size size) { Inflate(size.Width, size.Height); }
  void Offset(double x, double y) { *this = OffsetRect(x, y); }

  // These give a new rectangle.
  [[nodiscard]] static Rect Union(Rect first, const Rect& second);
  [[nodiscard]] constexpr Rect InflateRect(double x, double y) const {
    return {X - x, Y - y, Width + 2 * x, Height + 2 * y};
  }
  [[nodiscard]] constexpr Rect InflateRect(double amount) const {
    return InflateRect(amount, amount);
  }
  [[nodiscard]] constexpr Rect OffsetRect(double x, double y) const {
    return {X + x, Y + y, Width, Height};
  }
  /// Shrunk by the padding, on each axis only if at least one unit remains.
  [[nodiscard]] Rect PaddedBounds(const Padding& padding) const;
  /// A rectangle of `size` at one of the nine positions inside this one.
  [[nodiscard]] Rect JustifiedBounds(Size size, BoundsJustify justify) const;
  /// Shrunk about its centre; the scale is limited to 0..1.
  [[nodiscard]] Rect ScaledBounds(double scale) const;
  /// Fitted into `bounds`, shrunk and moved as little as needed.
  [[nodiscard]] Rect Within(const Rect& bounds) const;

  std::string ToString() const;
  /// Compares whole thousandths.
  bool operator==(const Rect& other) const;
};

inline constexpr Rect Rect::Empty{Infinity, Infinity, -Infinity, -Infinity};

/// Where a justification lies in a rectangle: 0, 0.5 or 1 from the left and from the top.
Point JustifyFractions(BoundsJustify justify);

}  // namespace Quendry
