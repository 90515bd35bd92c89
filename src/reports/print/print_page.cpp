/*
 * Moves drawing calls from the printable area to the paper by adding the area's origin, and passes
 * them to `NativePrinting`. Overloads that take a `FontDef` unpack it into family, size and
 * boldness for those that take a font name. Lines and rectangles are drawn as polygons. The area
 * is the only state, so each call brings its own font, colours and thickness.
 */
#include "reports/print/print_page.h"

#include <algorithm>
#include <vector>

#include "frame/logs/error.h"
#include "reports/print/native_printing.h"
#include "resources/font_resource.h"
#include "resources/sprite_resource.h"
#include "ui/elements/placement_utils.h"
#include "ui/text/font_def.h"

namespace Quendry {
namespace {

const std::string& FamilyOf(const FontDef& font) {
  return font.Font()->FamilyName();
}

bool IsBold(const FontDef& font) {
  return font.HasStyle(FontDefStyles::Bold);
}

}  // namespace

double PrintPage::GetStringWidth(const std::string& text, const std::string& fontName, int fontSize,
                                 bool fontBold) const {
  return NativePrinting::GetStringWidth(text, fontName, fontSize, fontBold);
}

double PrintPage::GetStringWidth(const std::string& text, const FontDef& font) const {
  return GetStringWidth(text, FamilyOf(font), font.GetSize(), IsBold(font));
}

double PrintPage::GetStringHeight(const std::string& text, const std::string& fontName,
                                  int fontSize, bool fontBold) const {
  return NativePrinting::GetStringHeight(text, fontName, fontSize, fontBold);
}

double PrintPage::GetStringHeight(const std::string& text, const FontDef& font) const {
  return GetStringHeight(text, FamilyOf(font), font.GetSize(), IsBold(font));
}

void PrintPage::DrawString(const std::string& text, const std::string& fontName, int fontSize,
                           Color color, double x, double y) {
  NativePrinting::DrawString(text, PrintX() + x, PrintY() + y, fontName, fontSize, false, color);
}

void PrintPage::DrawString(const std::string& text, const FontDef& font, Color color, double x,
                           double y) {
  // The box without a size turns centring off: the offsets would be negative and are raised to 0,
  // so the text starts at (x, y). This route also keeps the font's boldness.
  DrawString(text, font, color, Rect(x, y, 0, 0));
}

void PrintPage::DrawString(const std::string& text, const std::string& fontName, int fontSize,
                           bool fontBold, Color color, const Rect& bounds) {
  const double width = GetStringWidth(text, fontName, fontSize, fontBold);
  const double height = GetStringHeight(text, fontName, fontSize, fontBold);
  // A text 40 wide in bounds of 100 starts 30 in; in bounds of 20 the offset would be -10, and the
  // limit of 0 keeps the start at the left edge.
  const double x = bounds.X + std::max(RectUtils::Centered(width, bounds.Width), 0.0);
  const double y = bounds.Y + std::max(RectUtils::Centered(height, bounds.Height), 0.0);
  NativePrinting::DrawString(text, PrintX() + x, PrintY() + y, fontName, fontSize, fontBold, color);
}

void PrintPage::DrawString(const std::string& text, const FontDef& font, Color color,
                           const Rect& bounds) {
  DrawString(text, FamilyOf(font), font.GetSize(), IsBold(font), color, bounds);
}

void PrintPage::DrawLine(double x1, double y1, double x2, double y2, Color color,
                         double thickness) {
  const Point ends[] = {{x1, y1}, {x2, y2}};
  DrawPolygon(ends, color, thickness, /*isClosed=*/false);
}

void PrintPage::DrawRectangle(const Rect& rect, Color border, double thickness, Color fill) {
  // The corners must follow the outline around, since the polygon joins neighbours; another order
  // would make its edges cross.
  const Point corners[] = {rect.TopLeft(), rect.TopRight(), rect.BottomRight(), rect.BottomLeft()};
  DrawPolygon(corners, border, thickness, fill, /*isClosed=*/true);
}

void PrintPage::DrawEllipse(const Rect& bounds, Color border, double thickness, Color fill) {
  NativePrinting::DrawEllipse(OnPaper(bounds), border, thickness, fill);
}

void PrintPage::DrawPolygon(std::span<const Point> points, Color border, double thickness,
                            Color fill, bool isClosed) {
  // The service takes x and y in two parallel arrays, so both must grow together: one index is one
  // point.
  std::vector<float> pointsX;
  std::vector<float> pointsY;
  for (const Point& point : points) {
    pointsX.push_back(static_cast<float>(PrintX() + point.X));
    pointsY.push_back(static_cast<float>(PrintY() + point.Y));
  }
  NativePrinting::DrawPolygon(pointsX, pointsY, isClosed, border, thickness, fill);
}

void PrintPage::DrawImage(const SpriteResource& image, const Rect& bounds, bool keepAspectRatio) {
  const TexturePtr texture = image.BitmapSource();
  // A resource without a bitmap and a picture that the service turns down both fall through to the
  // log; the caller is not told.
  if (texture && NativePrinting::DrawImage(*texture, OnPaper(bounds), keepAspectRatio)) return;
  Error::WriteLine("PrintPage.DrawImage failed: " + image.FullPathname());
  Error::WriteLine("Is the texture read/write enabled in the advanced settings?");
}

Rect PrintPage::OnPaper(const Rect& bounds) const {
  // An empty box becomes a default `Rect` instead of being moved. With the area at (25, 25), a box
  // of 50 by 20 at (10, 10) lands at (35, 35) with its size unchanged.
  return bounds.IsEmpty() ? Rect() : bounds.OffsetRect(PrintX(), PrintY());
}

}  // namespace Quendry
