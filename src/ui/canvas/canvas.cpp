/*
 * Draws lines, blocks and ellipses straight into a texture. The shapes take layout coordinates,
 * with y downward, and turn them through RowOf into rows counted from the bottom, which the Native
 * primitives take. Raster chooses the pixels of lines and ellipses. All shapes end in Plot or
 * FillBlock, which turn the rows round once more, because the texture counts its lines from the
 * top.
 */
#include "ui/canvas/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/numbers.h"
#include "engine/graphics/image_graphic.h"
#include "engine/image/texture.h"
#include "resources/sprite_resource.h"
#include "ui/canvas/raster.h"

namespace Quendry {
namespace {

Engine::Pixel PixelOf(Color color) {
  return {color.R, color.G, color.B, color.A};
}

/// False, too, for what is not a number.
template <class... Numbers>
bool AreDrawable(Numbers... numbers) {
  // Converted to double first, because the absolute value of the lowest int does not fit an int.
  return ((std::abs(static_cast<double>(numbers)) <= Raster::MaxCoordinate) && ...);
}

int SurfaceExtent(double extent) {
  return std::isfinite(extent) ? ToInt(extent) : 0;
}

}  // namespace

void Canvas::Init(Size size) {
  _size = size.IsEmpty() ? DefaultSize : size;
  _surface = std::make_shared<Engine::Texture>(SurfaceExtent(Width()), SurfaceExtent(Height()));
}

void Canvas::Init(double width, double height, Color color) {
  Init(Size(width, height));
  Fill(color);
}

void Canvas::SetNative(std::shared_ptr<Engine::Texture> surface) {
  if (!surface) throw std::invalid_argument("A canvas needs a surface");
  _surface = std::move(surface);
}

Ref<Engine::Graphic> Canvas::CreateNative() const {
  return Make<SpriteResource>(_surface, "canvas")->CreateNative();
}

void Canvas::Fill(Color color) {
  _surface->Fill(PixelOf(color));
}

void Canvas::Clear(Color color) {
  Fill(color);
}

void Canvas::Clear(Size size) {
  _size = size;
  // Resizes the texture in place, so those who share it through Native keep showing this canvas.
  // Unlike Init, this puts no default in place of an empty size.
  _surface->Resize(SurfaceExtent(size.Width), SurfaceExtent(size.Height));
}

void Canvas::Clear(double width, double height, Color color) {
  // Resizing comes first, so that the fill covers the whole new surface.
  Clear(Size(width, height));
  Fill(color);
}

void Canvas::AddRectangle(const Rect& rect, Color stroke, Color fill) {
  // The height is checked too, because RowOf subtracts from it.
  if (!AreDrawable(rect.X, rect.Y, rect.Width, rect.Height, Height())) return;
  if (fill.A == 0) {
    const std::array corners{rect.TopLeft(), rect.TopRight(), rect.BottomRight(),
                             rect.BottomLeft()};
    AddPolygon(corners, stroke, fill);
    return;
  }

  const int column = ToInt(rect.X);
  // Rows grow upward, so the block starts at the rectangle's bottom edge. On a canvas 100 high, a
  // rectangle at y 10 with height 20 has its bottom at 30 and fills rows 70 to 89.
  const int row = RowOf(rect.Bottom());
  const int width = ToInt(rect.Width);
  const int height = ToInt(rect.Height);
  const int inset = stroke.A != 0 ? 1 : 0;
  // The stroke fills the whole block and the fill then replaces all but its rim: a 10 by 10 block
  // keeps one pixel of stroke around 8 by 8 of fill.
  if (inset > 0) FillBlock(column, row, width, height, stroke);
  FillBlock(column + inset, row + inset, width - 2 * inset, height - 2 * inset, fill);
}

void Canvas::AddBorder(double thickness, Color color) {
  const Rect strips[] = {{0, 0, Width(), thickness},
                         {0, Height() - thickness, Width(), thickness},
                         {0, 0, thickness, Height()},
                         {Width() - thickness, 0, thickness, Height()}};
  // The strips overlap at the corners, which does not show even in a translucent colour, since
  // pixels are replaced and not blended.
  for (const Rect& strip : strips) AddRectangle(strip, Colors::Transparent, color);
}

void Canvas::AddLine(double x1, double y1, double x2, double y2, Color color, double thickness) {
  if (!AreDrawable(x1, y1, x2, y2, thickness)) return;
  const int count = ToInt(thickness);
  if (count == 1) {
    JoinPoints({x1, y1}, {x2, y2}, color);
    return;
  }

  // A flat line is thickened by stacking copies vertically, a steep one by setting them side by
  // side. An exact diagonal counts as steep.
  const bool flat = std::abs(x2 - x1) > std::abs(y2 - y1);
  for (int index = 0; index < count; ++index) {
    // A thickness of 3 around 20 gives 18, 19 and 20. A thickness below 1 gives a count of 0 and
    // draws nothing.
    const auto shifted = [&](double middle) { return std::trunc(middle - thickness / 2) + index; };
    if (flat) {
      JoinPoints({x1, shifted(y1)}, {x2, shifted(y2)}, color);
    } else {
      JoinPoints({shifted(x1), y1}, {shifted(x2), y2}, color);
    }
  }
}

void Canvas::AddEllipse(const Rect& rect, Color stroke, Color fill) {
  if (!AreDrawable(rect.X, rect.Y, rect.Width, rect.Height)) return;
  const int left = ToInt(rect.X);
  const int top = RowOf(rect.Y);
  const int right = ToInt(rect.Right());
  const int bottom = RowOf(rect.Bottom());
  // The fill goes first, so that the outline replaces its edge.
  if (fill.A != 0) NativeEllipseFill(left, top, right, bottom, fill);
  if (stroke.A != 0) NativeEllipse(left, top, right, bottom, stroke);
}

void Canvas::AddEllipse(const Rect& rect, Color stroke, double, Color fill) {
  AddEllipse(rect, stroke, fill);
}

void Canvas::AddPolygon(std::span<const Point> points, Color stroke, double, bool closed) {
  if (points.empty()) return;
  for (size_t index = 1; index < points.size(); ++index) {
    JoinPoints(points[index - 1], points[index], stroke);
  }
  // A single closed point is joined to itself and so draws one pixel; an open one draws nothing.
  if (closed) JoinPoints(points.back(), points.front(), stroke);
}

void Canvas::AddPolygon(std::span<const Point> points, Color stroke, double border, Color,
                        bool closed) {
  AddPolygon(points, stroke, border, closed);
}

void Canvas::AddPolygon(std::span<const Point> points, Color color, Color) {
  AddPolygon(points, color, 1, true);
}

void Canvas::NativeLine(int x0, int y0, int x1, int y1, Color color) {
  if (!AreDrawable(x0, y0, x1, y1)) return;
  Raster::Line(x0, y0, x1, y1, [&](int x, int y) { Plot(x, y, color); });
}

void Canvas::NativeHorizontalLine(int left, int right, int y, Color color) {
  // The width leaves out the right end: from 3 to 7 it fills columns 3 to 6.
  if (AreDrawable(left, right, y)) FillBlock(left, y, right - left, 1, color);
}

void Canvas::NativeEllipse(int left, int top, int right, int bottom, Color color) {
  if (!AreDrawable(left, top, right, bottom)) return;
  Raster::EllipseOutline(left, top, right, bottom, [&](int x, int y) { Plot(x, y, color); });
}

void Canvas::NativeEllipseFill(int left, int top, int right, int bottom, Color fill) {
  if (!AreDrawable(left, top, right, bottom)) return;
  Raster::EllipseFill(left, top, right, bottom,
                      [&](int from, int to, int y) { NativeHorizontalLine(from, to, y, fill); });
}

int Canvas::RowOf(double y) const {
  return ToInt(Height() - y);
}

void Canvas::Plot(int column, int row, Color color) {
  _surface->SetPixel(column, _surface->Height() - 1 - row, PixelOf(color));
}

void Canvas::FillBlock(int column, int row, int width, int height, Color color) {
  // The row is the block's lowest, while the texture wants its top line, so the height is
  // subtracted as well. For a height of 1 this gives the same line as Plot.
  _surface->FillRect(column, _surface->Height() - row - height, width, height, PixelOf(color));
}

void Canvas::JoinPoints(Point from, Point to, Color color) {
  // Checked before the conversion to int, while infinite values and NaN can still be recognised.
  if (!AreDrawable(from.X, from.Y, to.X, to.Y)) return;
  NativeLine(ToInt(from.X), RowOf(from.Y), ToInt(to.X), RowOf(to.Y), color);
}

}  // namespace Quendry
