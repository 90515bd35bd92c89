#pragma once

#include "reports/results/header_panel.h"

namespace Quendry {

class Results;

/// The summary of a record that is in memory.
class Header : public HeaderPanel {
 public:
  void Init(View& view, double width);

  const Ref<Results>& ResultData() const { return _results; }
  /// Fills every line, loading the record's members first when it is only a summary.
  void SetResultData(Ref<Results> record);

 private:
  Ref<Results> _results;
};

}  // namespace Quendry
