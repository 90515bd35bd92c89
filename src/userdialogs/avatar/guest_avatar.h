#pragma once

#include "controls/dialogs/modal_dialog.h"

namespace Quendry {

class AvatarPane;

/// Lets a guest pick a stock avatar before signing in. A pick makes the guest the current user, and
/// sets the window's guest avatar and the guest's voice.
class GuestAvatar : public ModalDialog {
 public:
  /// OK queues `finishCommand`; the close button leads back to the login dialog.
  void Init(Window& window, CommandInfo finishCommand);

  bool HandleCommand(const CommandInfo& command) override;
  void OnCloseButton() override;

 private:
  void TakePick();

  Ref<AvatarPane> _avatarChooser;
  Ref<Button> _ok;
  CommandInfo _finishCommand;
  bool _hasLogin = false;
};

}  // namespace Quendry
