#pragma once

#include "base/routine.h"
#include "plexa/records/plexa_result.h"
#include "reports/results/header_panel.h"

namespace Quendry {

class Auth;

/// The summary of a record on the Plexa server.
class PlexaHeader : public HeaderPanel {
 public:
  void Init(View& view, double width);

  /// Fills the lines that the row carries, and starts `DetailLookup`.
  void SetResultData(const Ref<Auth>& auth, const PlexaResult& row);
  /// Asks for the product's title and the student's name. A line without an answer stays empty.
  Routine DetailLookup(Ref<Auth> auth, PlexaResult row);

 private:
  void ShowDetail(Text& line, const std::string& value);
};

}  // namespace Quendry
