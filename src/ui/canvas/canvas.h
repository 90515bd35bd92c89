#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/object.h"
#include "engine/geometry.h"
#include "ui/values/color.h"
#include "ui/values/geometry.h"

namespace Engine {
class Graphic;
class Texture;
}  // namespace Engine

namespace Quendry {

class Sprite;
class SpriteResource;
class View;

/// A block of pixels to draw on, one pixel to the layout unit. Drawing replaces pixels without
/// blending, so a transparent colour erases, and it shows at once wherever the canvas is displayed.
///
/// What falls outside the surface is left out; a shape with a coordinate that is not finite, or
/// absurdly large, is left out whole. A point (x, y) is the pixel just above that corner, so lines
/// along y = 0 and x = `Width` lie outside.
class Canvas : public Object {
 public:
  static constexpr Size DefaultSize{100, 100};

  /// Transparent; `Size::Empty` stands for `DefaultSize`.
  void Init(Size size);
  void Init(double width, double height, Color color = Colors::Transparent);

  Size GetSize() const { return _size; }
  /// Does not resize the surface.
  void SetSize(Size size) { _size = size; }
  double Width() const { return _size.Width; }
  double Height() const { return _size.Height; }

  const std::shared_ptr<Engine::Texture>& Native() const { return _surface; }
  void SetNative(std::shared_ptr<Engine::Texture> surface);
  /// A new graphic that shows the surface.
  Ref<Engine::Graphic> CreateNative() const;

  void Fill(Color color);
  void Clear(Color color = Colors::Transparent);
  /// These two also resize the surface.
  void Clear(Size size);
  void Clear(double width, double height, Color color = Colors::Transparent);

  /// With a visible fill, a block whose outermost pixels take the stroke if that is visible.
  /// Otherwise an outline through the four corners.
  void AddRectangle(const Rect& rect, Color stroke, Color fill);
  void AddBorder(double thickness, Color color);
  /// The thickness is cut to a whole number.
  void AddLine(double x1, double y1, double x2, double y2, Color color, double thickness);
  void AddEllipse(const Rect& rect, Color stroke, Color fill);
  /// The stroke is one pixel wide whatever the thickness.
  void AddEllipse(const Rect& rect, Color stroke, double thickness, Color fill);
  /// Polygons are outlines of one pixel: `border` and `fill` have no effect.
  void AddPolygon(std::span<const Point> points, Color stroke, double border, bool closed);
  void AddPolygon(std::span<const Point> points, Color stroke, double border, Color fill,
                  bool closed);
  void AddPolygon(std::span<const Point> points, Color color, Color fill);

  // The primitives take columns and rows of the surface, with row 0 at the bottom.

  /// Both ends are drawn.
  void NativeLine(int x0, int y0, int x1, int y1, Color color);
  /// The pixel at `right` is not drawn.
  void NativeHorizontalLine(int left, int right, int y, Color color);
  void NativeEllipse(int left, int top, int right, int bottom, Color color);
  void NativeEllipseFill(int left, int top, int right, int bottom, Color fill);

  /// A copy that just fits the size, in the texture's proportions; it may be larger.
  static std::shared_ptr<Engine::Texture> GetScaledToFit(const Engine::Texture& texture,
                                                         double maxWidth, double maxHeight);
  /// A sprite of the picture for a box. With `resize` it shows a scaled copy. Without, a raw
  /// picture is cropped to cover the box and any other is shrunk to fit.
  static Ref<Sprite> GetScaledToFit(View& view, const Ref<SpriteResource>& source, double maxWidth,
                                    double maxHeight, bool resize);

  // The vectors of these helpers have y upward: layout y is their -y.

  static Engine::Vector2 CalcPoint(double step, Engine::Vector2 last, Engine::Vector2 point1,
                                   Engine::Vector2 point2, Engine::Vector2 point3);
  static bool VectorInBounds(Engine::Vector2 point, const Rect& clip);
  static std::vector<Engine::Vector2> Offset(std::span<const Engine::Vector2> points,
                                             Engine::Vector2 offset);
  /// The corners of `bounds` that an outline through the points goes around.
  static std::vector<Engine::Vector2> Corners(std::span<const Engine::Vector2> points,
                                              const Rect& bounds);

 private:
  int RowOf(double y) const;
  void Plot(int column, int row, Color color);
  void FillBlock(int column, int row, int width, int height, Color color);
  void JoinPoints(Point from, Point to, Color color);

  Size _size;
  std::shared_ptr<Engine::Texture> _surface;
};

}  // namespace Quendry
