#pragma once

#include <span>
#include <string>

#include "base/namespaces.h"
#include "base/object.h"
#include "ui/values/color.h"
#include "ui/values/geometry.h"

namespace Quendry {

class FontDef;
class SpriteResource;

/// A page of a `Print` job. Coordinates count from the top-left corner of the printable area.
/// Without a thickness a border is one unit wide, and without a fill a shape is empty.
class PrintPage {
 public:
  static constexpr int Dpi = 100;
  static constexpr double ReferenceRatio = 1;

  explicit PrintPage(const Rect& printableArea) : _area(printableArea) {}

  double PrintX() const { return _area.X; }
  double PrintY() const { return _area.Y; }
  double Width() const { return _area.Width; }
  double Height() const { return _area.Height; }

  double GetStringWidth(const std::string& text, const std::string& fontName, int fontSize,
                        bool fontBold) const;
  double GetStringWidth(const std::string& text, const FontDef& font) const;
  double GetStringHeight(const std::string& text, const std::string& fontName, int fontSize,
                         bool fontBold) const;
  double GetStringHeight(const std::string& text, const FontDef& font) const;

  void DrawString(const std::string& text, const std::string& fontName, int fontSize, Color color,
                  double x, double y);
  void DrawString(const std::string& text, const FontDef& font, Color color, double x, double y);
  /// Centred; a text that is too large starts at the bounds' edge.
  void DrawString(const std::string& text, const std::string& fontName, int fontSize, bool fontBold,
                  Color color, const Rect& bounds);
  void DrawString(const std::string& text, const FontDef& font, Color color, const Rect& bounds);

  void DrawLine(double x1, double y1, double x2, double y2, Color color, double thickness);
  void DrawPixel(double x, double y, Color color) { DrawLine(x, y, x + 1, y, color, 1); }

  void DrawRectangle(const Rect& rect, Color border, double thickness,
                     Color fill = Colors::Transparent);
  void DrawRectangle(const Rect& rect, Color border, Color fill) {
    DrawRectangle(rect, border, 1, fill);
  }

  void DrawEllipse(const Rect& bounds, Color border, double thickness,
                   Color fill = Colors::Transparent);
  void DrawEllipse(const Rect& bounds, Color border, Color fill) {
    DrawEllipse(bounds, border, 1, fill);
  }

  void DrawPolygon(std::span<const Point> points, Color border, double thickness, Color fill,
                   bool isClosed);
  void DrawPolygon(std::span<const Point> points, Color border, double thickness, bool isClosed) {
    DrawPolygon(points, border, thickness, Colors::Transparent, isClosed);
  }
  void DrawPolygon(std::span<const Point> points, Color border, Color fill, bool isClosed) {
    DrawPolygon(points, border, 1, fill, isClosed);
  }

  /// A picture that cannot be drawn is logged and left out.
  void DrawImage(const SpriteResource& image, const Rect& bounds, bool keepAspectRatio);

  /// These two are accepted and ignored.
  void TranslateTransform(double /*x*/, double /*y*/) {}
  void RotateTransform(double /*angle*/) {}

 private:
  Rect OnPaper(const Rect& bounds) const;

  Rect _area;
};

}  // namespace Quendry
