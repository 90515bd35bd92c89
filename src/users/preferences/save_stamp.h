#pragma once

#include <string>

#include "base/date_time.h"
#include "users/preferences/preference_kinds.h"

namespace Quendry {

/// When a record was last saved, in UTC. Between a device and Plexa the later save wins, so a
/// stamp belongs to one user alone and is never inherited.
class SaveStamp : public StringPreference {
 public:
  void Init(BasePreferences& set, std::string key) {
    SetUsersInheritGuestValue(false);
    StringPreference::Init(set, std::move(key), DateTime::Min().ToString(kPattern));
  }

  /// The smallest date when the text cannot be read.
  DateTime Date() const { return DateTime::Parse(Value()).value_or(DateTime::Min()); }
  void SetDate(DateTime utc) { SetValue(utc.ToString(kPattern)); }

 private:
  static constexpr const char* kPattern = "yyyy-MM-dd HH:mm:ss";
};

}  // namespace Quendry
