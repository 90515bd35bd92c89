#pragma once

#include <string>

#include "controls/dialogs/modal_dialog.h"

namespace Quendry {

class Auth;

/// Shows progress while the device and Plexa are brought into step. Whatever fails on the way, it
/// ends by closing itself and queueing `onFinish`, which may be null.
class PlexaConnect : public ModalDialog {
 public:
  /// Uploads what has changed. It ends at once when nothing has, or without a session. Without a
  /// network it waits for Retry.
  void Init(Window& window, CommandInfo onFinish);

  /// Makes the device's users match the account's students, deleting those who have no student,
  /// and then exchanges results, settings and usage. When the students cannot be listed, nothing
  /// changes. Otherwise the last user is left current.
  ///
  /// `studentId` is empty unless a student's own account has signed in. `verified` says that the
  /// caller has just signed in.
  void Init(Window& window, std::string studentId, CommandInfo onFinish, bool verified);

  static double GetDialogWidth(const Window& window);

  void SetMessage(const Ref<TextResource>& text);
  void Finish();
  bool HandleCommand(const CommandInfo& command) override;

 private:
  /// The status line lies that fraction of the way down the client area.
  void Open(Window& window, CommandInfo onFinish, double labelPosition);
  void OfferRetry();
  void Retry();

  Routine FinishAfter(Routine work);
  Routine PlexaUpdate();
  Routine PlexaLoadTeacherId(Ref<Auth> session, std::string studentId);

  CommandInfo _finishCommand;
  Ref<Text> _label;
  Ref<Button> _retry;
};

}  // namespace Quendry
