#include "plexa/records/plexa_system_preferences.h"

namespace Quendry {

void PlexaSystemPreferences::Read(PlexaRow& row) {
  row.Read("plexa_id", plexa_id);
  row.Read("date", date);
  row.Read("must_type_username", must_type_username);
  row.Read("secure_logout", secure_logout);
  row.Read("last_user", last_user);
  row.Read("guest_logins", guest_logins);
  row.Read("auto_login_single_user", auto_login_single_user);
  row.Read("track_usage", track_usage);
}

}  // namespace Quendry
