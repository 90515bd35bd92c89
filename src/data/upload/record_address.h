#pragma once

#include <optional>
#include <string>

#include "plexa/protocol/query_types.h"

namespace Quendry {

class Results;

/// What the server knows a run by, before it has given the run an id.
struct RecordAddress {
  /// None when the record's user is no Plexa student, or the program has no product id.
  static std::optional<RecordAddress> Of(const Results& record);

  ServerCall FindCall() const { return {"FindResult", "sss", {ProductId, StudentId, StartTime}}; }

  std::string ProductId;
  std::string StudentId;
  /// In UTC, as the server writes dates.
  std::string StartTime;
};

}  // namespace Quendry
