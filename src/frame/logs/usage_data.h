#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "base/date_time.h"

namespace Quendry {

/// One unbroken interval of use within one day.
struct UsageData {
  static constexpr int MinutesPerDay = 1440;
  static constexpr const char* ElementName = "Data";

  /// A name, the names of a group joined with commas, or nothing for the guest.
  std::string User;
  int Day = 0;
  /// Minutes after local midnight. `Stop` is -1 until the interval is first saved.
  int Start = -1;
  int Stop = -1;

  static UsageData StartingAt(std::string user, DateTime date);
  static UsageData Read(pugi::xml_node element);
  static int GetTimestamp(DateTime date) { return date.Hour() * 60 + date.Minute(); }

  void Write(pugi::xml_node element) const;
  /// Empty for the guest.
  std::vector<std::string> Users() const;
  /// Whether it names somebody and has a possible day and times. Only such records are reported.
  bool Valid() const;

  bool operator==(const UsageData&) const = default;
};

}  // namespace Quendry
