#pragma once

#include "controls/dialogs/modal_dialog.h"
#include "userdialogs/login/class_handlers.h"

namespace Quendry {

class ScrollList;
class UserManager;

/// Lists the stored groups, hands the chosen one to its opener, and deletes groups.
class LoadClass : public ModalDialog {
 public:
  /// The handler is held weakly.
  void Init(Window& window, const Ref<ILoadClassHandler>& handler);

  bool HandleCommand(const CommandInfo& command) override;

 private:
  std::optional<std::string> SelectedGroup() const;
  void UpdateButtons();
  void LoadSelected();

  Ref<UserManager> _userManager;
  Weak<ILoadClassHandler> _handler;
  Ref<ScrollList> _classList;
  Ref<Button> _ok;
  Ref<Button> _cancel;
  Ref<Button> _delete;
  CommandInfo _commandDeleteConfirmed = CommandInfo::New();
};

}  // namespace Quendry
