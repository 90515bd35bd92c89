#pragma once

#include "controls/dialogs/input_box.h"

namespace Quendry {

/// The gate before whatever only a teacher may do. It queues the caller's command for the right
/// password, and says so for a wrong one; either way it closes.
///
/// The device's teacher password always opens it. So does the password of the Plexa session, which
/// the server checks. Where there is no session to ask with, so do the installation's master
/// password and, on a device that uses Plexa, the password remembered from signing in there.
class TeacherPasswordBox : public InputBox {
 public:
  /// Queues `success` without showing anything when no teacher password is set, and the device
  /// either does not use Plexa or is signed in there with a teacher's account.
  void Init(Window& window, CommandInfo success);

  /// An installation setting in lower case; empty when there is none.
  static std::string MasterTeacherPassword();

 private:
  void AddAccountLine(const std::string& email);
};

}  // namespace Quendry
