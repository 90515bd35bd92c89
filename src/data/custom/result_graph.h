#pragma once

#include <vector>

#include "data/custom/custom_result.h"

namespace Quendry {

enum class ResultGraphType { None, Line, Bar };

/// A stored graph as its readers need it. Values that are unreadable or not finite count as 0; a
/// goal that is so is none.
struct ResultGraphData {
  struct DataSet {
    std::vector<double> Values;
    Color SetColor;
  };

  /// The largest of all values and the goal, and at least 0.
  double MaxValue() const;

  ResultGraphType Type = ResultGraphType::Line;
  std::string Title;
  std::string XAxis;
  std::string YAxis;
  Color TextColor;
  Color BackgroundColor;
  Color AxisColor;
  std::optional<double> GoalValue;
  Color GoalColor;
  std::string GoalLabel;
  std::vector<std::string> Labels;
  /// Only those that have values.
  std::vector<DataSet> DataSets;
};

/// A bar or line graph: a group whose members are the x-axis labels and then the data sets, each
/// one line of comma-separated values.
class ResultGraph : public CustomResult {
 public:
  static constexpr const char* Type = "Graph";

  static bool IsGraph(const ResultItem& item);
  static ResultGraphData Parse(const ResultGroup& group);

  /// Raises `max` to the end of an axis that holds it, and gives the step between the labels.
  static double DetermineNumbering(double& max);

  /// Adds the graph to `owner`.
  ResultGraph(ResultGroup& owner, ResultGraphType type, std::string title, std::string yAxis,
              std::string xAxis, const std::vector<std::string>& xAxisLabels,
              std::optional<Color> textColor = {}, std::optional<Color> backgroundColor = {},
              std::optional<Color> axisColor = {});

  /// The number of x-axis labels.
  int GetSize() const { return _size; }

  void SetGoalLine(double goal, std::optional<Color> color, const std::string& label);
  void AddDataSet(const std::vector<double>& values, Color color);
  void AddDataSet(const std::vector<int>& values, Color color);

 private:
  int _size;
};

}  // namespace Quendry
