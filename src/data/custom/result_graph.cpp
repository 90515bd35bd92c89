/*
 * Stores a graph as attributes and comma-separated lines of a group, and reads such a group back
 * into plain data. The constructor writes the label line first and `AddDataSet` appends after it;
 * `Parse` relies on that order, taking the first member as labels and the later ones as data sets.
 * Numbers that are not finite become 0 on the way in as well as on the way out. The axis helper
 * works on a bare number and touches no group.
 */
#include "data/custom/result_graph.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/strings.h"

namespace Quendry {
namespace {

// These names are stored in the records. After a change `Parse` would miss what existing records
// hold and use its defaults instead.
constexpr const char* kType = "type";
constexpr const char* kTitle = "title";
constexpr const char* kXAxis = "x-axis";
constexpr const char* kYAxis = "y-axis";
constexpr const char* kTextColor = "text";
constexpr const char* kBackgroundColor = "background";
constexpr const char* kAxisColor = "axis";
constexpr const char* kGoalValue = "goalValue";
constexpr const char* kGoalColor = "goalColor";
constexpr const char* kGoalLabel = "goalLabel";
constexpr const char* kSetColor = "color";

double FiniteOrZero(double value) {
  return std::isfinite(value) ? value : 0;
}

double ReadNumber(const std::string& text) {
  return FiniteOrZero(ParseDouble(text).value_or(0));
}

/// None for a text that is no finite number, so that a damaged value draws no line at all.
std::optional<double> ReadGoal(const std::string& text) {
  const std::optional<double> goal = ParseDouble(text);
  return goal && std::isfinite(*goal) ? goal : std::nullopt;
}

// The dereference holds because `ColorFromString` gives either the colour it read or the fallback,
// which is a real colour here.
Color ReadColor(const ResultItem& item, const char* attribute, Color fallback) {
  return *CustomResult::ColorFromString(item.GetAttributeValue(attribute), fallback);
}

// An empty line yields no values at all, which lets `Parse` recognise and drop an empty data set.
std::vector<std::string> ListOf(const ResultItem& line) {
  return line.Text().empty() ? std::vector<std::string>() : Split(line.Text(), ',');
}

}  // namespace

// Each set must have at least one value, since `std::ranges::max` may not be given an empty range;
// `Parse` keeps only such sets. The start at 0 means that a graph of negative values gives 0.
double ResultGraphData::MaxValue() const {
  double max = std::max(GoalValue.value_or(0), 0.0);
  for (const DataSet& set : DataSets) max = std::max(max, std::ranges::max(set.Values));
  return max;
}

bool ResultGraph::IsGraph(const ResultItem& item) {
  return item.GetAttributeValue(CustomTypeAttribute) == Type;
}

ResultGraphData ResultGraph::Parse(const ResultGroup& group) {
  const auto text = [&group](const char* name) {
    return group.GetAttributeValue(name).value_or("");
  };
  ResultGraphData graph;
  // Any type other than "bar", a missing one included, is read as a line graph.
  graph.Type = text(kType) == "bar" ? ResultGraphType::Bar : ResultGraphType::Line;
  graph.Title = text(kTitle);
  graph.XAxis = text(kXAxis);
  graph.YAxis = text(kYAxis);
  graph.TextColor = ReadColor(group, kTextColor, Color(0, 0, 0));
  graph.BackgroundColor = ReadColor(group, kBackgroundColor, Color(255, 255, 255));
  // The axis falls back to the text colour, so that one has to be read first.
  graph.AxisColor = ReadColor(group, kAxisColor, graph.TextColor);
  graph.GoalValue = ReadGoal(text(kGoalValue));
  graph.GoalColor = ReadColor(group, kGoalColor, Color(255, 0, 0));
  graph.GoalLabel = text(kGoalLabel);

  const auto& lines = group.Items();
  if (!lines.empty()) graph.Labels = ListOf(*lines.front());
  for (size_t i = 1; i < lines.size(); ++i) {
    ResultGraphData::DataSet set{{}, ReadColor(*lines[i], kSetColor, Color(64, 64, 64))};
    for (const std::string& value : ListOf(*lines[i])) set.Values.push_back(ReadNumber(value));
    if (!set.Values.empty()) graph.DataSets.push_back(std::move(set));
  }
  return graph;
}

// Rounds up to a whole multiple of the largest power of ten within `max`, and halves the step when
// the axis is short. For 37 the unit is 10, 3.7 + 0.5 rounds to 4, and the axis ends at 40 with a
// step of 5. For 72 it ends at 80, which is above 50, so the step stays 10.
double ResultGraph::DetermineNumbering(double& max) {
  constexpr double kLargestAxis = 1e300;
  // The lower limit gives an empty graph an axis too. The upper one keeps `decade` from
  // overflowing to infinity in the loop below.
  max = std::clamp(FiniteOrZero(max), 1.0, kLargestAxis);
  double decade = 10;
  while (decade <= max) decade *= 10;
  const double unit = decade / 10;
  max = Round(max / unit + 0.5) * unit;
  // A unit of 1 is not halved, so the step never falls below 1.
  return unit > 1 && max <= decade / 2 ? unit / 2 : unit;
}

// The base class has already added the group to `owner`, so everything written here goes into the
// stored record. A colour that is not given leaves no attribute, and `Parse` then picks its
// default.
ResultGraph::ResultGraph(ResultGroup& owner, ResultGraphType type, std::string title,
                         std::string yAxis, std::string xAxis,
                         const std::vector<std::string>& xAxisLabels,
                         std::optional<Color> textColor, std::optional<Color> backgroundColor,
                         std::optional<Color> axisColor)
    : CustomResult(owner, Type), _size(static_cast<int>(xAxisLabels.size())) {
  Group()->SetAttributeValue(kType, type == ResultGraphType::Bar ? "bar" : "line");
  Group()->SetAttributeValue(kTitle, std::move(title));
  Group()->SetAttributeValue(kXAxis, std::move(xAxis));
  Group()->SetAttributeValue(kYAxis, std::move(yAxis));
  SetColorAttribute(kTextColor, textColor);
  SetColorAttribute(kBackgroundColor, backgroundColor);
  SetColorAttribute(kAxisColor, axisColor);
  // Written even when there are no labels, as the first data set would otherwise be read as the
  // labels.
  Group()->AddItem(Join(xAxisLabels, ","));
}

void ResultGraph::SetGoalLine(double goal, std::optional<Color> color, const std::string& label) {
  Group()->SetAttributeValue(kGoalValue, FormatNumber(FiniteOrZero(goal)));
  // Without a colour `Parse` draws on its own default, Color(255, 0, 0).
  SetColorAttribute(kGoalColor, color);
  if (!label.empty()) Group()->SetAttributeValue(kGoalLabel, label);
}

// The colour sits on the line's own item, not on the group, so each set carries its own.
void ResultGraph::AddDataSet(const std::vector<double>& values, Color color) {
  std::vector<std::string> texts;
  for (const double value : values) texts.push_back(FormatNumber(FiniteOrZero(value)));
  Group()->AddItem(Join(texts, ","))->SetAttributeValue(kSetColor, ColorToString(color));
}

void ResultGraph::AddDataSet(const std::vector<int>& values, Color color) {
  AddDataSet(std::vector<double>(values.begin(), values.end()), color);
}

}  // namespace Quendry
