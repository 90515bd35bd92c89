#pragma once

#include "reports/results/graph_painter.h"

namespace Quendry {

class PdfPrintPage;

/// Fills a rectangle without an outline, and leaves the page without stroke and fill.
void FillOnly(PdfPrintPage& page, const Rect& area, Color color);

/// Draws a graph on a printed page.
class PrintedGraph : public GraphPainter {
 public:
  PrintedGraph(PdfPrintPage& page, const ResultGraphData& graph, Point location, double width)
      : GraphPainter(graph, location, width, /*dataLineThickness=*/1), _page(page) {}

 private:
  Size Measure(const std::string& text, TextKind kind) override;
  void DrawText(const std::string& text, TextKind kind, Color color, Point corner,
                int rotateDegrees) override;
  void DrawLine(std::span<const Point> points, Color color, int thickness) override;
  void FillRectangle(const Rect& rect, Color color) override { FillOnly(_page, rect, color); }

  PdfPrintPage& _page;
};

}  // namespace Quendry
