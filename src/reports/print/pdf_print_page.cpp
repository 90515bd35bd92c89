/*
 * Draws text, shapes and pictures on one page of a PDF job, turning layout coordinates, which run
 * down from the top-left corner, into the whole-number coordinates of PDF, which run up from the
 * bottom-left. The drawing methods flip y with `PdfY` on the way to the writer's page object.
 * Fonts and pictures come from the owning job. Font, size, colours and line thickness stay set
 * between calls and affect only what is drawn afterwards.
 */
#include "reports/print/pdf_print_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/numbers.h"
#include "base/strings.h"
#include "pdf/pdf_document.h"
#include "reports/print/pdf_print.h"
#include "ui/shapes/bezier.h"

namespace Quendry {
namespace {

using Quillet::PdfColor;

PdfColor ToPdfColor(Color color) {
  if (color == Colors::Transparent) return PdfColor::NoColor();
  return PdfColor(color.R, color.G, color.B, color.A);
}

int PdfX(double x) {
  return RoundToInt(x);
}

Size SizeOf(const PdfPrint::Image& image) {
  return Size(image->Width(), image->Height());
}

}  // namespace

// Turned clockwise with y pointing down, the left edge (0, height) becomes (-sin * height, cos *
// height). A box 20 high at (100, 50) has this corner at (100, 70) unturned and at (80, 50) after
// 90 degrees.
Point PdfPrintPage::GetBottomLeft(double x, double y, double height, int rotateDegrees) {
  const double angle = rotateDegrees * std::numbers::pi / 180;
  return {x - std::sin(angle) * height, y + std::cos(angle) * height};
}

PdfPrintPage::PdfPrintPage(PdfPrint& owner)
    : _owner(&owner), _page(owner.Document().AddPage(owner.Height(), owner.Width())) {}

int PdfPrintPage::Width() const {
  return _page->Width();
}

int PdfPrintPage::Height() const {
  return _page->Height();
}

int PdfPrintPage::PdfY(double y) const {
  return ToInt(Height() - std::trunc(y));
}

void PdfPrintPage::DefineFont(const std::string& fontName, std::string fontData) {
  _owner->DefineFont(fontName, std::move(fontData));
}

void PdfPrintPage::SetFont(const std::string& fontName, int fontSize) {
  _font = _owner->GetPdfFont(fontName);
  _fontSize = fontSize;
}

void PdfPrintPage::SetFont(const PrintFontResource& font, int fontSize) {
  _font = _owner->GetPdfFont(font);
  _fontSize = fontSize;
}

// The default is fetched at each use and not stored, so a page that neither measures nor draws
// text never asks the job for it.
Ref<Quillet::PdfAbstractFont> PdfPrintPage::Font() const {
  return _font ? _font : _owner->GetPdfFont(Fonts::Helvetica);
}

void PdfPrintPage::SetColor(Color color) {
  _color = ToPdfColor(color);
}

void PdfPrintPage::SetFill(Color color) {
  _fill = ToPdfColor(color);
}

Size PdfPrintPage::MeasureString(const std::string& text) const {
  const double lines = 1 + std::ranges::count(text, '\n');
  return Size(Font()->GetWordWidth(text, _fontSize), _fontSize * lines);
}

void PdfPrintPage::DrawString(const std::string& text, double x, double y, int rotateDegrees) {
  const Ref<Quillet::PdfAbstractFont> font = Font();
  const Quillet::PdfFontDefinition& metrics = font->FontDefinition();
  // A negative `Descender` lifts the baseline from the bottom of the box: an ascender of 800 and a
  // descender of -200 at size 12 put it 12 + 12 * -0.25 = 9 below the top. The factor 1.0 keeps
  // the fraction for whole-number metrics, and a zero `Ascender` must not be divided by.
  const double descent = metrics.Ascender ? 1.0 * metrics.Descender / metrics.Ascender : 0;
  const Point baseline = GetBottomLeft(x, y, _fontSize + _fontSize * descent, rotateDegrees);
  _page->AddText(text, PdfX(baseline.X), PdfY(baseline.Y), font, _fontSize, _color, rotateDegrees);
}

void PdfPrintPage::DrawString(const std::string& text, const Rect& bounds, int rotateDegrees) {
  const Rect place = bounds.JustifiedBounds(MeasureString(text), BoundsJustify::MiddleCenter);
  DrawString(text, place.X, place.Y, rotateDegrees);
}

void PdfPrintPage::DrawStringWithLineBreaks(const std::string& text, double x, double y,
                                            double width, double heightPadding) {
  const double advance = MeasureString(text).Height + heightPadding;
  std::string line;
  double lineWidth = 0;
  for (const std::string& word : Split(text, ' ')) {
    const double wordWidth = MeasureString(word + " ").Width;
    // Breaks before the word that would reach `width`: with a width of 100, words of 40, 40 and 30
    // (blank included) break before the third, since 80 + 30 >= 100. The test for an empty line
    // lets a word wider than `width` stand alone instead of drawing an empty line first.
    if (!line.empty() && lineWidth + wordWidth >= width) {
      DrawString(std::exchange(line, {}), x, y);
      y += advance;
      lineWidth = 0;
    }
    line += " " + word;
    lineWidth += wordWidth;
  }
  // The loop draws a line only when the next word overflows it, so the last one is still pending.
  DrawString(line, x, y);
}

void PdfPrintPage::DrawLine(double x1, double y1, double x2, double y2) {
  _page->DrawLine(PdfX(x1), PdfY(y1), PdfX(x2), PdfY(y2), _color, _lineThickness);
}

void PdfPrintPage::DrawRectangle(const Rect& rect) {
  _page->DrawRectangle(PdfX(rect.X), PdfY(rect.Y), PdfX(rect.Right()), PdfY(rect.Bottom()), _color,
                       _fill, _lineThickness);
}

void PdfPrintPage::DrawRoundedRect(const Rect& rect, int radius) {
  // Takes the lower-left corner and a size, where `DrawRectangle` takes two corners. The size is
  // rounded by itself: from x = 10.4, a width of 20.4 ends at 10 + 20 = 30, while `DrawRectangle`
  // ends at 31.
  _page->DrawRoundedRect(PdfX(rect.X), PdfY(rect.Bottom()), RoundToInt(rect.Width),
                         RoundToInt(rect.Height), radius, _lineThickness, _color, _fill);
}

void PdfPrintPage::DrawEllipse(const Rect& bounds) {
  const Point center = bounds.Center();
  _page->DrawEllipse(ToInt(center.X), PdfY(center.Y), ToInt(bounds.Width / 2),
                     ToInt(bounds.Height / 2), _color, _fill, _lineThickness);
}

void PdfPrintPage::DrawPolygon(std::span<const Point> points, bool isClosed) {
  if (points.empty()) throw std::out_of_range("A polygon needs at least one point");
  if (points.size() == 1) {
    DrawPixel(points.front().X, points.front().Y);
    return;
  }
  std::vector<Quillet::PathSegment> segments;
  for (const Point& point : points.subspan(1)) segments.emplace_back(PdfX(point.X), PdfY(point.Y));
  DrawSegments(points.front(), std::move(segments), isClosed);
}

void PdfPrintPage::DrawPath(const BezierPathInfo& path) {
  std::vector<Quillet::PathSegment> segments;
  for (const auto& [first, second, end] : path.Segments) {
    segments.emplace_back(PdfX(first.X), PdfY(first.Y), PdfX(second.X), PdfY(second.Y), PdfX(end.X),
                          PdfY(end.Y));
  }
  DrawSegments(path.Start, std::move(segments), path.IsClosed);
}

void PdfPrintPage::DrawSegments(Point start, std::vector<Quillet::PathSegment> segments,
                                bool isClosed) {
  _page->DrawPath(PdfX(start.X), PdfY(start.Y), std::move(segments), _lineThickness, _color,
                  Quillet::PredefinedLineStyle::Normal, isClosed ? _fill : PdfColor::NoColor());
}

// Measuring already stores the picture in the job, flattened with the default colour and cutoff.
// As the first use decides the flattening, a `DrawImage` with another `color` must come before any
// measuring of the same resource.
Size PdfPrintPage::MeasureImage(const Ref<SpriteResource>& resource) {
  return SizeOf(_owner->GetPdfImage(resource));
}

Size PdfPrintPage::MeasureImage(const Engine::Texture& texture) {
  return SizeOf(_owner->GetPdfImage(texture));
}

void PdfPrintPage::DrawImage(const Ref<SpriteResource>& resource, const Rect& bounds,
                             int rotateDegrees, std::optional<Color> color, double alphaCutoff) {
  DrawImage(_owner->GetPdfImage(resource, color, alphaCutoff), bounds.X, bounds.Y, bounds.Width,
            bounds.Height, rotateDegrees);
}

void PdfPrintPage::DrawImage(const Ref<SpriteResource>& resource, double x, double y, double scale,
                             int rotateDegrees) {
  const Size size = MeasureImage(resource);
  DrawImage(resource, Rect(x, y, size.Width * scale, size.Height * scale), rotateDegrees);
}

void PdfPrintPage::DrawImage(const Engine::Texture& texture, const Rect& bounds,
                             int rotateDegrees) {
  DrawImage(_owner->GetPdfImage(texture), bounds.X, bounds.Y, bounds.Width, bounds.Height,
            rotateDegrees);
}

void PdfPrintPage::DrawImage(const Engine::Texture& texture, double x, double y, double scale,
                             int rotateDegrees) {
  const Size size = MeasureImage(texture);
  DrawImage(texture, Rect(x, y, size.Width * scale, size.Height * scale), rotateDegrees);
}

// The other `DrawImage` overloads end here. The writer wants the bottom-left corner, already
// turned, and takes the height before the width.
void PdfPrintPage::DrawImage(const Ref<Quillet::PdfImageReference>& image, double x, double y,
                             double width, double height, int rotateDegrees) {
  const Point corner = GetBottomLeft(x, y, height, rotateDegrees);
  _page->AddImage(image, PdfX(corner.X), PdfY(corner.Y), ToInt(height), ToInt(width),
                  rotateDegrees);
}

}  // namespace Quendry
