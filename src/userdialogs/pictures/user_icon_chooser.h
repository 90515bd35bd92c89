#pragma once

#include "controls/dialogs/modal_dialog.h"

namespace Quendry {

class UserIconPane;

/// Lets a teacher choose a user's picture, in a program without avatars.
///
/// However the dialog goes, `closeCommand` is queued exactly once; after Save it carries the user's
/// new `UserIcon`.
class UserIconChooser : public ModalDialog {
 public:
  /// For the current user.
  void Init(Window& window, CommandInfo closeCommand);
  /// Throws `std::invalid_argument` when there is neither a command nor `saveOnClose`.
  void Init(Window& window, Ref<UserIcon> user, CommandInfo closeCommand, bool saveOnClose);

  static bool HasWebCamDevice() { return false; }

  bool HandleCommand(const CommandInfo& command) override;
  void Purge() override;

 private:
  void Save();
  void UpdateSaveButton();

  CommandInfo _command;
  Ref<UserIconPane> _pane;
  Ref<Button> _ok;
  Ref<Button> _cancel;
};

}  // namespace Quendry
