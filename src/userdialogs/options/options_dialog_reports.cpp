#include "frame/window/window.h"
#include "reports/cloud/plexa_login.h"
#include "reports/results/lists/user_results.h"
#include "reports/usage/usage_dialog.h"
#include "userdialogs/dialog_parts.h"
#include "userdialogs/options/options_dialog.h"

namespace Quendry {

bool OptionsDialog::HandleReportCommand(const CommandInfo& command) {
  if (IsCommandOf(_results, command)) {
    Make<UserResults>(*GetWindow());
  } else if (IsCommandOf(_usage, command)) {
    Make<UsageDialog>(*GetWindow());
  } else if (command == _cmdLoginPlexa) {
    Make<PlexaLogin>(*GetWindow(), _cmdLoginPlexaConfirmed, /*onCancel=*/nullptr);
  } else {
    return false;
  }
  return true;
}

}  // namespace Quendry
