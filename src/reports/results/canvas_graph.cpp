/*
 * Puts a graph on screen through a canvas sprite: text becomes labels added to the sprite, while
 * lines and filled areas go to its canvas. The base class works out the positions and calls these
 * methods.
 */
#include "reports/results/canvas_graph.h"

#include "resources/font_resource.h"
#include "ui/canvas/canvas.h"
#include "ui/canvas/canvas_sprite.h"
#include "ui/text/font_def.h"
#include "ui/text/text.h"

namespace Quendry {

// The base is constructed first, so FontSize can already read the width when the two fonts are
// made.
CanvasGraph::CanvasGraph(CanvasSprite& sprite, const ResultGraphData& graph, double width)
    : GraphPainter(graph, Point::Zero, width, /*dataLineThickness=*/2),
      _sprite(sprite),
      _titleFont(Make<FontDef>(FontResource::AvenirHeavy(), FontSize(TextKind::Title))),
      _labelFont(Make<FontDef>(FontResource::AvenirMedium(), FontSize(TextKind::Label))) {}

Size CanvasGraph::Measure(const std::string& text, TextKind kind) {
  return Font(kind)->MeasureString(text);
}

void CanvasGraph::DrawText(const std::string& text, TextKind kind, Color color, Point corner,
                           int rotateDegrees) {
  const Ref<Text> label = _sprite.AddString(text, Font(kind), color, corner.X, corner.Y);
  // With this pivot, a turn of -90 makes the text run upwards from the given corner.
  label->SetRotatePivot(BoundsJustify::TopLeft);
  label->SetRotate(rotateDegrees);
}

void CanvasGraph::DrawLine(std::span<const Point> points, Color color, int thickness) {
  // The first pass joins the first point to itself, so a lone point still adds a line.
  Point from = points.front();
  for (const Point& to : points) {
    _sprite.GetCanvas()->AddLine(from.X, from.Y, to.X, to.Y, color, thickness);
    from = to;
  }
}

void CanvasGraph::FillRectangle(const Rect& rect, Color color) {
  _sprite.GetCanvas()->AddRectangle(rect, Colors::Transparent, color);
}

}  // namespace Quendry
