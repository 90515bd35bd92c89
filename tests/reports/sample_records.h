#pragma once

#include <fmt/format.h>

#include "data/custom/result_graph.h"
#include "data/custom/result_table.h"
#include "data/tree/result_sound.h"
#include "data/tree/results.h"

namespace Testing {

using namespace Quendry;

/// Two right answers of three, in 61.5 seconds of an afternoon in March 2024.
inline Ref<Results> ScoredRecord(const Ref<UserIcon>& user, const std::string& activity = "Kites",
                                 const std::string& category = "Part 1", int day = 9) {
  const auto record = Make<Results>(user, "Veskora", activity, category);
  record->AddItem("Which kite flew highest?");
  record->AddResponse("The red kite", true);
  record->AddResponse("The box kite", false);
  record->AddItem("-- tried twice");
  record->AddResponse("Zoë’s kite", true);
  record->SetComplete(true);
  record->SetStartTime(DateTime(2024, 3, day, 14, 5, 0));
  record->SetTimeTaken(61'500);
  return record;
}

inline void AddTable(ResultGroup& owner) {
  ResultTableColorInfo colors;
  colors.CellAltBackground = Color(230, 238, 250);
  ResultTable table(
      owner,
      {{"Question", 50, false, false}, {"Answer", 30, false, false}, {"Tries", 20, true, true}},
      colors, ResultTableFontSize::Medium);
  for (const std::string question :
       {"Who lost the kite?", "Why did the children climb the hill behind the school so early?",
        "Where was it found?"}) {
    ResultTableRow row = table.AddRow();
    row.AddColumnAsText(question);
    row.AddColumnAsResponse("Beside the old oak tree by the pond", question.size() < 20);
    row.AddColumnAsText("2 with a hint from the teacher");
  }
}

inline Ref<ResultGroup> AddGraph(ResultGroup& owner, ResultGraphType type) {
  ResultGraph graph(owner, type, "Words read", "Words", "Week", {"One", "Two", "Three", "Four"});
  graph.AddDataSet(std::vector{12, 25, 0, 38}, Colors::SkyBlue);
  graph.AddDataSet(std::vector{8, 14, 22, 30}, Colors::Orange);
  graph.SetGoalLine(35, std::nullopt, "Goal");
  return graph.Group();
}

inline std::string NumberedLines(int count) {
  std::string text;
  for (int line = 1; line <= count; ++line)
    text += fmt::format("Sentence {} of the story.\n", line);
  return text;
}

/// Graphs and tables as a damaged or foreign record may hold them. One table row is no group.
inline void AddOddities(ResultGroup& owner) {
  ResultGraph(owner, ResultGraphType::Bar, "", "", "", {});
  ResultGraph extremes(owner, ResultGraphType::Line, "Extremes", "", "", {});
  for (const char* values : {"", "NaN,Infinity,x", "1E+308,-1E+308", "3"}) {
    extremes.Group()->AddItem(values);
  }
  ResultTable table(owner, {{"Only", 100, false, false}}, {}, ResultTableFontSize::Small);
  table.Group()->AddItem("no row");
  ResultTableRow row = table.AddRow();
  row.AddColumnAsText("kept");
  row.AddColumnAsText("");
}

}  // namespace Testing
