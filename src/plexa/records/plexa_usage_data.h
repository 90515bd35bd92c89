#pragma once

#include "plexa/auth.h"

namespace Quendry {

/// One interval in which a student used a product.
struct PlexaUsageData {
  using UsageYearsResult = std::function<void(const std::vector<int>& years)>;
  using UsageMonthsResult = std::function<void(int year, const std::vector<int>& months)>;
  using UsageDataResult =
      std::function<void(int year, int month, const std::vector<PlexaUsageData>& data)>;
  using UsageDeleteResult = std::function<void(int year, int month, const OptionalText& error)>;

  /// These three call back with all that has arrived, in reply order, at the end of the reply and
  /// at each error. Only the routine's result tells whether the list is whole.
  static QueryRoutine GetUsageYears(Ref<Auth> session, UsageYearsResult result);
  static QueryRoutine GetUsageMonths(Ref<Auth> session, int year, UsageMonthsResult result);
  static QueryRoutine GetUsageData(Ref<Auth> session, int year, int month, UsageDataResult result);

  /// Calls back for every line of the reply and for its end.
  static QueryRoutine DeleteMonth(Ref<Auth> session, int year, int month, UsageDeleteResult result);

  void Read(PlexaRow& row);

  std::string usage_id;
  std::string plexa_id;
  std::string software_id;
  int year = 0;
  int month = 0;
  int day = 0;
  /// Empty for the guest.
  std::string student_id;
  /// In minutes since midnight.
  int start = 0;
  int stop = 0;
};

}  // namespace Quendry
