/*
 * Carries out a graph painter's measuring and drawing on a PDF page. The page keeps the font and
 * colours last set on it, so each operation sets what it needs first, and measuring uses the same
 * font and size as drawing.
 */
#include "reports/results/report/printed_graph.h"

#include "reports/print/pdf_print_page.h"
#include "resources/embedded.h"

namespace Quendry {

void FillOnly(PdfPrintPage& page, const Rect& area, Color color) {
  page.SetColor(Colors::Transparent);
  page.SetFill(color);
  page.DrawRectangle(area);
  // Without this reset, shapes drawn later would be filled too.
  page.SetFill(Colors::Transparent);
}

Size PrintedGraph::Measure(const std::string& text, TextKind kind) {
  _page.SetFont(*Embedded::AvenirMediumPrint(), FontSize(kind));
  return _page.MeasureString(text);
}

void PrintedGraph::DrawText(const std::string& text, TextKind kind, Color color, Point corner,
                            int rotateDegrees) {
  _page.SetFont(*Embedded::AvenirMediumPrint(), FontSize(kind));
  _page.SetColor(color);
  _page.DrawString(text, corner.X, corner.Y, rotateDegrees);
}

void PrintedGraph::DrawLine(std::span<const Point> points, Color color, int thickness) {
  _page.SetColor(color);
  _page.SetLineThickness(thickness);
  _page.DrawPolygon(points, /*isClosed=*/false);
}

}  // namespace Quendry
