#pragma once

#include "controls/dialogs/input_box.h"
#include "userdialogs/login/class_handlers.h"

namespace Quendry {

class ScrollList;
class UserManager;

/// Stores a group under a typed or picked name, in place of any group of that name.
class SaveClass : public InputBox {
 public:
  /// The handler is held weakly.
  void Init(Window& window, const Ref<ISaveClassHandler>& handler,
            std::vector<Ref<UserIcon>> users);

  bool HandleCommand(const CommandInfo& command) override;
  bool ValidateInput(const std::string& input, Ref<TextResource>& message) override;
  /// When the file cannot be written it says so, and stays open.
  bool OnOk(const std::string& input) override;

 private:
  void AddSavedGroups();

  Ref<UserManager> _userManager;
  std::vector<Ref<UserIcon>> _userList;
  /// Empty while no group is stored.
  Ref<ScrollList> _classList;
  Weak<ISaveClassHandler> _opener;
};

}  // namespace Quendry
