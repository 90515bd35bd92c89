/*
 * Lays a graph out from the outside in. Paint sets four edges just inside the bounds, then each
 * caption step draws its text and moves an edge inwards, so what remains is the plot. The numbers
 * fix the scale, the axes close the frame, and the bars or lines and the goal use the final edges.
 * The order of these calls is therefore part of the layout. Measuring and drawing go through
 * virtual methods, so the same layout serves different outputs.
 */
#include "reports/results/graph_painter.h"

#include <algorithm>
#include <array>

#include "base/numbers.h"
#include "ui/elements/placement_utils.h"

namespace Quendry {
namespace {

constexpr double TitleSizePerWidth = 0.018;
constexpr double LabelSizePerWidth = 0.014;
constexpr int AxisThickness = 2;
constexpr int GoalThickness = 2;
constexpr double DashLength = 5;
constexpr double LowestBar = 0.1;
constexpr char SampleText[] = "0";

}  // namespace

GraphPainter::GraphPainter(const ResultGraphData& graph, Point location, double width,
                           int dataLineThickness)
    : _graph(graph),
      _bounds(location, Size(width, HeightFor(width))),
      _dataLineThickness(dataLineThickness) {}

int GraphPainter::FontSize(TextKind kind) const {
  const double share = kind == TextKind::Title ? TitleSizePerWidth : LabelSizePerWidth;
  // At least 1, however narrow the graph is.
  return std::max(1, ToInt(share * _bounds.Width));
}

void GraphPainter::Paint() {
  _margin = Measure(SampleText, TextKind::Title).Height / 2;
  _left = _bounds.X + _margin;
  _top = _bounds.Y + _margin;
  _right = _bounds.Right() - _margin;
  _bottom = _bounds.Bottom() - _margin;

  DrawTitle();
  DrawBottomCaptions();
  DrawYAxisTitle();
  DrawLabels();
  DrawNumbers();
  DrawAxes();
  if (_graph.Type == ResultGraphType::Bar) {
    DrawBars();
  } else {
    DrawLines();
  }
  if (_graph.GoalValue) DrawGoal(*_graph.GoalValue);
}

void GraphPainter::DrawTitle() {
  if (_graph.Title.empty()) return;
  const Size size = Measure(_graph.Title, TextKind::Title);
  const double x = RectUtils::Centered(size.Width, _bounds.X, _bounds.Width);
  DrawText(_graph.Title, TextKind::Title, _graph.TextColor, {x, _top}, 0);
  _top += size.Height + _margin;
}

void GraphPainter::DrawBottomCaptions() {
  // Kept because the X axis title moves _bottom, while the goal label must still stand on the same
  // line, at the right.
  const double line = _bottom;
  if (!_graph.XAxis.empty()) {
    const Size size = Measure(_graph.XAxis, TextKind::Label);
    const double x = RectUtils::Centered(size.Width, _bounds.X, _bounds.Width);
    DrawText(_graph.XAxis, TextKind::Label, _graph.TextColor, {x, line - size.Height}, 0);
    _bottom = line - size.Height - _margin;
  }
  if (_graph.GoalValue && !_graph.GoalLabel.empty()) {
    const Size size = Measure(_graph.GoalLabel, TextKind::Label);
    const Point corner(_right - size.Width, line - size.Height);
    DrawText(_graph.GoalLabel, TextKind::Label, _graph.GoalColor, corner, 0);
    _bottom = corner.Y - _margin;
  }
}

void GraphPainter::DrawYAxisTitle() {
  if (_graph.YAxis.empty()) return;
  const Size size = Measure(_graph.YAxis, TextKind::Label);
  // The text runs upwards from this corner, so it starts half its width below the middle. With a
  // top of 40, a bottom of 240 and a width of 60, it runs from 170 up to 110, around 140.
  const Point corner(_left, (_bottom + _top + size.Width) / 2);
  DrawText(_graph.YAxis, TextKind::Label, _graph.TextColor, corner, -90);
  _left += size.Height + _margin;
}

void GraphPainter::DrawLabels() {
  const double height = Measure(SampleText, TextKind::Label).Height;
  _bottom -= height;
  // The numbers are drawn later and have not yet taken their room, so the slots start one text
  // height in from the current left edge.
  const double start = _left + height;
  const size_t count = _graph.Labels.size();
  for (size_t index = 0; index < count; ++index) {
    const std::string& label = _graph.Labels[index];
    // The middle of the label's slot: from 100 to 500 with four labels, the centers are 150, 250,
    // 350 and 450.
    const double center = start + (_right - start) * (index + 0.5) / count;
    const double x = center - Measure(label, TextKind::Label).Width / 2;
    DrawText(label, TextKind::Label, _graph.TextColor, {x, _bottom}, 0);
  }
  _bottom -= _margin;
}

void GraphPainter::DrawNumbers() {
  double max = _graph.MaxValue();
  const double step = ResultGraph::DetermineNumbering(max);
  // A plot 200 high with a maximum of 50 gives 4 for each unit of value.
  _unit = (_bottom - _top) / max;
  const double end = _left + Measure(FormatNumber(max), TextKind::Label).Width;
  for (double value = 0; value <= max; value += step) {
    const std::string number = FormatNumber(value);
    const Size size = Measure(number, TextKind::Label);
    // Right-aligned at the end of the maximum's text, and centered vertically on the height of its
    // value.
    const Point corner(end - size.Width, _bottom - _unit * value - size.Height / 2);
    DrawText(number, TextKind::Label, _graph.TextColor, corner, 0);
  }
  _left = end + _margin;
}

void GraphPainter::DrawAxes() {
  const std::array<Point, 3> axes{{{_left, _top}, {_left, _bottom}, {_right, _bottom}}};
  DrawLine(axes, _graph.AxisColor, AxisThickness);
  // Moves the plot off the axes, so that bars do not start on top of them.
  _left += AxisThickness;
  _bottom -= AxisThickness;
}

double GraphPainter::YOf(double value) const {
  return std::min(std::max(_bottom - _unit * value, _bounds.Top()), _bounds.Bottom());
}

double GraphPainter::SlotWidth() const {
  // Starts at 1, so that empty data does not divide by zero. The longest set decides the number of
  // slots for all sets.
  size_t slots = 1;
  for (const auto& set : _graph.DataSets) slots = std::max(slots, set.Values.size());
  return (_right - _left) / slots;
}

void GraphPainter::DrawBars() {
  const double slot = SlotWidth();
  const double gap = std::max(1.0, _margin / 4);
  double x = _left + gap / 2;
  for (const auto& [values, color] : _graph.DataSets) {
    // Sets stand side by side in a slot. With a slot of 60, two sets and a gap of 4, each share is
    // 30 and each bar 26 wide, starting 2 and 32 from the slot's left.
    const double share = slot / _graph.DataSets.size();
    for (size_t index = 0; index < values.size(); ++index) {
      const double height = _bottom - YOf(values[index]);
      if (height < LowestBar) continue;
      FillRectangle({x + slot * index, _bottom - height, share - gap, height}, color);
    }
    x += share;
  }
}

void GraphPainter::DrawLines() {
  const double slot = SlotWidth();
  for (const auto& [values, color] : _graph.DataSets) {
    std::vector<Point> points;
    for (size_t index = 0; index < values.size(); ++index) {
      points.emplace_back(_left + slot * (index + 0.5), YOf(values[index]));
    }
    DrawLine(points, color, _dataLineThickness);
  }
}

void GraphPainter::DrawGoal(double goal) {
  const double y = YOf(goal);
  // Dashes and spaces are equally long, beginning with a space: from 0 to 20, dashes run from 5 to
  // 10 and from 15 to 20.
  for (double x = _left + DashLength; x < _right; x += 2 * DashLength) {
    DrawLine(std::array{Point(x, y), Point(x + DashLength, y)}, _graph.GoalColor, GoalThickness);
  }
}

}  // namespace Quendry
