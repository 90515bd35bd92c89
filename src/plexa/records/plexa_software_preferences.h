#pragma once

#include "plexa/auth.h"

namespace Quendry {

/// A student's settings of one product.
class PlexaSoftwarePreferences : public Object {
 public:
  /// Stores a row with `cloud_enabled` and no settings, or updates the flag of an existing one.
  /// When it cannot be told which applies, `result` gets the error and nothing is stored.
  QueryRoutine SaveNewCloudEnabled(Ref<Auth> session, Auth::QueryResult result);
  QueryRoutine UpdateCloudEnabled(Ref<Auth> session, Auth::QueryResult result);
  /// Sets `date` to now, and sends it with `pref_data`.
  QueryRoutine UpdatePrefData(Ref<Auth> session, Auth::QueryResult result);

  void Read(PlexaRow& row);

  std::string student_id;
  std::string software_id;
  /// 1 when the student's data of this product is synchronised.
  uint8_t cloud_enabled = 0;
  /// When `pref_data` was last saved, in UTC.
  DateTime date;
  /// A JSON object from each setting's Plexa key to its value as a text.
  OptionalText pref_data;
};

}  // namespace Quendry
