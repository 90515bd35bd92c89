#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/namespaces.h"
#include "base/object.h"
#include "pdf/pdf_color.h"
#include "ui/values/color.h"
#include "ui/values/geometry.h"

namespace Engine {
class Texture;
}

namespace Quillet {
class PdfAbstractFont;
class PdfImageReference;
class PdfPage;
struct PathSegment;
}  // namespace Quillet

namespace Quendry {

class PdfPrint;
class PrintFontResource;
class SpriteResource;
struct BezierPathInfo;

/// A page of a `PdfPrint`, with a current font, colours and line thickness. Coordinates are points
/// from the top-left corner, and end up as whole numbers: x is rounded and y is cut. Angles are
/// degrees, clockwise about the top-left corner of what is drawn.
class PdfPrintPage {
 public:
  /// The fonts that every reader has.
  struct Fonts {
    static constexpr const char* Helvetica = "Helvetica";
    static constexpr const char* HelveticaBold = "Helvetica-Bold";
    static constexpr const char* HelveticaOblique = "Helvetica-Oblique";
    static constexpr const char* HelveticaBoldOblique = "Helvetica-BoldOblique";
    static constexpr const char* Courier = "Courier";
    static constexpr const char* CourierBold = "Courier-Bold";
    static constexpr const char* CourierOblique = "Courier-Oblique";
    static constexpr const char* CourierBoldOblique = "Courier-BoldOblique";
    static constexpr const char* Times = "Times-Roman";
    static constexpr const char* TimesBold = "Times-Bold";
    static constexpr const char* TimesOblique = "Times-Italic";
    static constexpr const char* TimesBoldOblique = "Times-BoldItalic";
  };

  static constexpr int Dpi = 72;
  static constexpr double DefaultAlphaCutoff = 0.5;

  /// Where the bottom-left corner of a turned box lies.
  static Point GetBottomLeft(double x, double y, double height, int rotateDegrees);

  /// Appends a page to the job's document.
  explicit PdfPrintPage(PdfPrint& owner);

  int Width() const;
  int Height() const;

  // Fonts

  void DefineFont(const std::string& fontName, std::string fontData);
  /// For a font that the job does not know these throw, and change nothing.
  void SetFont(const std::string& fontName, int fontSize);
  void SetFont(const PrintFontResource& font, int fontSize);
  /// Helvetica at first.
  Ref<Quillet::PdfAbstractFont> Font() const;
  int FontSize() const { return _fontSize; }
  void SetFontSize(int fontSize) { _fontSize = fontSize; }
  int FontHeight() const { return _fontSize; }
  int LineHeight() const { return _fontSize * 14 / 10; }

  // Colours and lines. `Colors::Transparent` means no stroke, or no fill.

  /// Of strokes and texts; black at first.
  const Quillet::PdfColor& GetColor() const { return _color; }
  void SetColor(Color color);
  void SetColor(Quillet::PdfColor color) { _color = std::move(color); }
  /// None at first.
  const Quillet::PdfColor& Fill() const { return _fill; }
  void SetFill(Color color);
  void SetFill(Quillet::PdfColor color) { _fill = std::move(color); }
  int LineThickness() const { return _lineThickness; }
  void SetLineThickness(int thickness) { _lineThickness = thickness; }

  // Text

  /// The width of the whole text on one line, and the font's size for each line that it has.
  Size MeasureString(const std::string& text) const;
  /// From its top-left corner.
  void DrawString(const std::string& text, double x, double y, int rotateDegrees = 0);
  /// Centred in `bounds`.
  void DrawString(const std::string& text, const Rect& bounds, int rotateDegrees = 0);
  /// Wraps at blanks. Each line starts with a blank and takes at least one word.
  void DrawStringWithLineBreaks(const std::string& text, double x, double y, double width,
                                double heightPadding);

  // Shapes

  void DrawLine(double x1, double y1, double x2, double y2);
  void DrawPixel(double x, double y) { DrawLine(x, y, x + 1, y + 1); }
  void DrawRectangle(const Rect& rect);
  void DrawRoundedRect(const Rect& rect, int radius);
  void DrawEllipse(const Rect& bounds);
  /// Only a closed outline is filled, and only a filled one gets its closing edge. Throws
  /// `std::out_of_range` without points.
  void DrawPolygon(std::span<const Point> points, bool isClosed);
  void DrawPath(const BezierPathInfo& path);

  // Pictures, at one point to the pixel

  Size MeasureImage(const Ref<SpriteResource>& resource);
  Size MeasureImage(const Engine::Texture& texture);
  /// `color` and `alphaCutoff` are those of `PdfPrint::ReplaceTransparency`.
  void DrawImage(const Ref<SpriteResource>& resource, const Rect& bounds, int rotateDegrees = 0,
                 std::optional<Color> color = {}, double alphaCutoff = DefaultAlphaCutoff);
  void DrawImage(const Ref<SpriteResource>& resource, double x, double y, double scale = 1,
                 int rotateDegrees = 0);
  void DrawImage(const Engine::Texture& texture, const Rect& bounds, int rotateDegrees = 0);
  void DrawImage(const Engine::Texture& texture, double x, double y, double scale = 1,
                 int rotateDegrees = 0);
  void DrawImage(const Ref<Quillet::PdfImageReference>& image, double x, double y, double width,
                 double height, int rotateDegrees = 0);

 private:
  int PdfY(double y) const;
  void DrawSegments(Point start, std::vector<Quillet::PathSegment> segments, bool isClosed);

  PdfPrint* _owner;
  Ref<Quillet::PdfPage> _page;
  Ref<Quillet::PdfAbstractFont> _font;
  int _fontSize = 12;
  int _lineThickness = 1;
  Quillet::PdfColor _color = Quillet::PdfColor::Black();
  Quillet::PdfColor _fill = Quillet::PdfColor::NoColor();
};

}  // namespace Quendry
