/*
 * Declares the on-screen form of a graph, which hands the base class's text, line and fill
 * requests to a canvas sprite.
 */
#pragma once

#include "reports/results/graph_painter.h"

namespace Quendry {

class CanvasSprite;
class FontDef;

/// Draws a graph on screen, from the top-left corner of a canvas.
class CanvasGraph : public GraphPainter {
 public:
  CanvasGraph(CanvasSprite& sprite, const ResultGraphData& graph, double width);

 private:
  Size Measure(const std::string& text, TextKind kind) override;
  void DrawText(const std::string& text, TextKind kind, Color color, Point corner,
                int rotateDegrees) override;
  void DrawLine(std::span<const Point> points, Color color, int thickness) override;
  void FillRectangle(const Rect& rect, Color color) override;

  // Measure and DrawText both choose their font here, so measured sizes match the text drawn.
  const Ref<FontDef>& Font(TextKind kind) const {
    return kind == TextKind::Title ? _titleFont : _labelFont;
  }

  // Held by reference, so the sprite must outlive this object.
  CanvasSprite& _sprite;
  Ref<FontDef> _titleFont;
  Ref<FontDef> _labelFont;
};

}  // namespace Quendry
