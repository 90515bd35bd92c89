#pragma once

#include "controls/dialogs/message_box.h"
#include "resources/languages/system_language.h"
#include "userdialogs/dialog_parts.h"

namespace Quendry {

/// Asks whether a user is to be deleted. Yes queues `deleteCommand`; deleting is the caller's work.
class DeleteUser : public MessageBox {
 public:
  void Init(Window& window, const std::string& name, CommandInfo deleteCommand) {
    MessageBox::Init(window, SystemLanguage::Teacher::Warning(), DeleteQuestion(name),
                     std::move(deleteCommand), CommandInfo::New(), Wording::YesNo);
  }
};

}  // namespace Quendry
