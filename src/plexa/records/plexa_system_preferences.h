#pragma once

#include "plexa/protocol/plexa_row.h"

namespace Quendry {

/// The device-wide settings of a Plexa account. Bytes hold 1 for yes and 0 for no.
struct PlexaSystemPreferences {
  void Read(PlexaRow& row);

  std::string plexa_id;
  /// When the row was last saved, in UTC.
  DateTime date;
  uint8_t must_type_username = 0;
  uint8_t secure_logout = 0;
  std::string last_user;
  uint8_t guest_logins = 0;
  uint8_t auto_login_single_user = 0;
  uint8_t track_usage = 0;
};

}  // namespace Quendry
