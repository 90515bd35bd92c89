#pragma once

#include <optional>

#include "data/tree/results.h"

namespace Quendry {

/// Which entries of a user's index are read. What is unset does not filter.
struct SearchCriteria {
  static SearchCriteria GeneralResults() { return {Results::DataType::General}; }
  static SearchCriteria VoiceResults() { return {Results::DataType::Voice}; }

  std::optional<Results::DataType> ResultType;
  /// Only records of this day.
  std::optional<DateTime> Date;
};

}  // namespace Quendry
