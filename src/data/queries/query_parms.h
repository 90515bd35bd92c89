#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"

namespace Quendry {

class UserIcon;
struct ServerCall;

/// Which of a user's records a list shows. What is empty or unset does not filter.
struct QueryParms {
  std::string Activity;
  std::string Category;
  /// In local time. Both bounds are included.
  std::optional<DateTime> StartDate;
  std::optional<DateTime> EndDate;
  std::optional<int> Limit;

  /// The call that asks Plexa for these records of a product.
  ServerCall GetSqlQueryFunction(const std::string& plexaId, const UserIcon& user) const;
};

}  // namespace Quendry
