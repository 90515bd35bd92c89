#pragma once

#include <span>
#include <string>

#include "data/custom/result_graph.h"
#include "ui/values/geometry.h"

namespace Quendry {

/// Lays out a bar or line graph. The screen and the paper each supply the drawing.
class GraphPainter {
 public:
  static double HeightFor(double width) { return 0.47 * width; }

  virtual ~GraphPainter() = default;

  /// Draws all but the background.
  void Paint();

 protected:
  enum class TextKind { Title, Label };

  /// The graph must outlive the painter.
  GraphPainter(const ResultGraphData& graph, Point location, double width, int dataLineThickness);

  int FontSize(TextKind kind) const;

  virtual Size Measure(const std::string& text, TextKind kind) = 0;
  /// From the text's top-left corner, about which it is turned clockwise.
  virtual void DrawText(const std::string& text, TextKind kind, Color color, Point corner,
                        int rotateDegrees) = 0;
  /// An open line through one or more points.
  virtual void DrawLine(std::span<const Point> points, Color color, int thickness) = 0;
  virtual void FillRectangle(const Rect& rect, Color color) = 0;

 private:
  // Each of these takes its room from the edges of the plot.
  void DrawTitle();
  void DrawBottomCaptions();
  void DrawYAxisTitle();
  void DrawLabels();
  void DrawNumbers();
  void DrawAxes();

  void DrawBars();
  void DrawLines();
  void DrawGoal(double goal);
  /// Never outside the graph.
  double YOf(double value) const;
  double SlotWidth() const;

  const ResultGraphData& _graph;
  const Rect _bounds;
  const int _dataLineThickness;
  double _margin = 0;
  double _left = 0;
  double _top = 0;
  double _right = 0;
  double _bottom = 0;
  /// The height of the value 1.
  double _unit = 0;
};

}  // namespace Quendry
