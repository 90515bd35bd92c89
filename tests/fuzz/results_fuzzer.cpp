/*
 * Stores the input as the saved results of one user, loads them through the repository and reads
 * each group among a record's items both as a table and as a graph.
 */
#include "data/custom/result_graph.h"
#include "data/custom/result_table.h"
#include "data/store/xml_data_repository.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/scratch_data.h"

using namespace Quendry;

namespace {

void ReadAsTableAndGraph(const ResultGroup& group) {
  ResultTableColorInfo colors;
  ResultTableFontSize fontSize{};
  ResultTable::ParseAttributes(group, colors, fontSize);
  ResultTable::ParseColumns(group);
  double max = ResultGraph::Parse(group).MaxValue();
  ResultGraph::DetermineNumbering(max);
}

}  // namespace

void Fuzz(std::string_view bytes) {
  Testing::EmptyDataFolder();
  Testing::PutDataFile("Users/Ann/Results/Results.xml", bytes);
  // The same bytes fill both files, so one input exercises both names.
  Testing::PutDataFile("Users/Ann/Results/a.xml", bytes);
  for (const Ref<Results>& record : XmlDataRepository::GetResults(Make<UserIcon>("Ann"))) {
    record->Load();
    record->DebugOutput();
    for (const Ref<ResultItem>& item : record->Items()) {
      // Items of other kinds give null here and are skipped.
      if (const auto group = item.As<ResultGroup>()) ReadAsTableAndGraph(*group);
    }
  }
}
