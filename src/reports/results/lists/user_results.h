#pragma once

#include "controls/dialogs/modal_dialog.h"

namespace Quendry {

class UserIcon;
class UserResultsControl;

/// Lets a teacher browse, view, print and delete the records that the device holds for a student.
class UserResults : public ModalDialog {
 public:
  /// These two show the window's current user.
  void Init(Window& window);
  void Init(Window& window, const Ref<TextResource>& title);
  void Init(Window& window, const Ref<TextResource>& title, Ref<UserIcon> user);

  const Ref<UserIcon>& User() const { return _user; }

  void Purge() override;
  bool HandleCommand(const CommandInfo& command) override;

 private:
  Ref<UserIcon> _user;
  Ref<UserResultsControl> _control;
};

}  // namespace Quendry
