#pragma once

#include "base/routine.h"
#include "frame/events/command_info.h"
#include "reports/results/report/report_pages.h"

namespace Quendry {

class QueryResult;
class Results;
struct PlexaResult;

/// Prints one record as a report. Making it starts the work, and it keeps itself alive until that
/// has ended: at once, unless the record or the product's icon has to come from Plexa.
///
/// `finish` is queued once the work has ended, whether the report was handed on or not: a server's
/// row that cannot be loaded prints nothing, and neither does a report that cannot be written,
/// which is logged. A stored record that cannot be read prints its heading alone.
class PrintResults : public Object {
 public:
  void Init(const Ref<Results>& record, CommandInfo finish = {});
  void Init(const Ref<QueryResult>& row, CommandInfo finish = {});
  void Init(const PlexaResult& row, CommandInfo finish = {});

  /// Empty until drawing has begun.
  const Ref<PdfPrint>& Result() const { return _print; }

 private:
  Routine LoadResults(Ref<QueryResult> row, Ref<Results> summary, CommandInfo finish);
  void Print(const Results& record, const ReportHeading& heading);

  Ref<PdfPrint> _print;
};

}  // namespace Quendry
