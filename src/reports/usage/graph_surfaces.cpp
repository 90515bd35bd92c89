/*
 * Lets the same graph be drawn on a canvas sprite, a print page or a PDF page. The canvas and
 * print surfaces pass font and colour along with the call, whereas the PDF surface first sets them
 * as state of the page and then draws. None of them keeps anything but a reference to its target.
 */
#include "reports/usage/graph_surfaces.h"

#include "reports/print/pdf_print_page.h"
#include "reports/print/print_page.h"
#include "ui/canvas/canvas_sprite.h"
#include "ui/look_and_feel.h"
#include "ui/text/font_def.h"

namespace Quendry {
namespace {

Ref<FontDef> DialogFont(int size) {
  return Make<FontDef>(LookAndFeel::Fonts::DialogText(), size);
}

/// A translucent pixel of a canvas would show the dialog behind it.
Color OverWhite(Color color) {
  // The lower the alpha, the larger the brightness argument: 0 at full alpha and 1 at none. The
  // result itself is opaque.
  return color.Alpha(1.0).Brightness(1 - color.A / Color::Max);
}

}  // namespace

Size CanvasGraphSurface::GetSize() const {
  return _sprite.GetSize();
}

Size CanvasGraphSurface::MeasureText(const std::string& text, int fontSize) {
  return DialogFont(fontSize)->MeasureString(text);
}

void CanvasGraphSurface::DrawText(const std::string& text, int fontSize, Color color,
                                  Point topLeft) {
  _sprite.AddString(text, DialogFont(fontSize), color, topLeft.X, topLeft.Y);
}

void CanvasGraphSurface::DrawLine(Point from, Point to, Color color) {
  _sprite.GetCanvas()->AddLine(from.X, from.Y, to.X, to.Y, color, 1);
}

void CanvasGraphSurface::FillRectangle(const Rect& rect, Color color) {
  _sprite.GetCanvas()->AddRectangle(rect, Colors::Transparent, OverWhite(color));
}

Size PrintGraphSurface::GetSize() const {
  return {_page.Width(), _page.Height()};
}

Size PrintGraphSurface::MeasureText(const std::string& text, int fontSize) {
  const Ref<FontDef> font = DialogFont(fontSize);
  return {_page.GetStringWidth(text, *font), _page.GetStringHeight(text, *font)};
}

void PrintGraphSurface::DrawText(const std::string& text, int fontSize, Color color,
                                 Point topLeft) {
  _page.DrawString(text, *DialogFont(fontSize), color, topLeft.X, topLeft.Y);
}

void PrintGraphSurface::DrawLine(Point from, Point to, Color color) {
  _page.DrawLine(from.X, from.Y, to.X, to.Y, color, 1);
}

void PrintGraphSurface::FillRectangle(const Rect& rect, Color color) {
  _page.DrawRectangle(rect, Colors::Transparent, color);
}

Size PdfGraphSurface::GetSize() const {
  return Size(_page.Width(), _page.Height());
}

Size PdfGraphSurface::MeasureText(const std::string& text, int fontSize) {
  // The page measures with its current size, so this must come first. It also stays set
  // afterwards, which is why `DrawText` sets its own.
  _page.SetFontSize(fontSize);
  return _page.MeasureString(text);
}

void PdfGraphSurface::DrawText(const std::string& text, int fontSize, Color color, Point topLeft) {
  _page.SetFontSize(fontSize);
  _page.SetColor(color);
  _page.DrawString(text, topLeft.X, topLeft.Y);
}

void PdfGraphSurface::DrawLine(Point from, Point to, Color color) {
  _page.SetColor(color);
  _page.DrawLine(from.X, from.Y, to.X, to.Y);
}

void PdfGraphSurface::FillRectangle(const Rect& rect, Color color) {
  // The line colour is still that of the last text or line, so it is made transparent here to
  // leave the rectangle without an outline.
  _page.SetColor(Colors::Transparent);
  _page.SetFill(color);
  _page.DrawRectangle(rect);
}

}  // namespace Quendry
