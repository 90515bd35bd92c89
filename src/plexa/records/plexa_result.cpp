#include "plexa/records/plexa_result.h"

namespace Quendry {

void PlexaResult::Read(PlexaRow& row) {
  row.Read("results_id", results_id);
  row.Read("software_id", software_id);
  row.Read("student_id", student_id);
  row.Read("date", date);
  row.Read("time_taken", time_taken);
  row.Read("activity", activity);
  row.Read("category", category);
  row.Read("problems", problems);
  row.Read("score", score);
  row.Read("score_alt", score_alt);
  row.Read("complete", complete);
}

void PlexaResultItem::Read(PlexaRow& row) {
  row.Read("results_id", results_id);
  row.Read("group_id", group_id);
  row.Read("sort", sort);
  row.Read("text", text);
  row.Read("score_partial", score_partial);
  row.Read("score_total", score_total);
  row.Read("time_taken", time_taken);
  row.Read("type", type);
  row.Read("attributes", attributes);
}

}  // namespace Quendry
