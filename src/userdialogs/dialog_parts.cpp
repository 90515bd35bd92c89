/*
 * Helpers shared by dialogs: a test for commands of buttons that may not exist, and the wording
 * and opening of warnings and delete questions.
 */
#include "userdialogs/dialog_parts.h"

#include "controls/dialogs/message_box.h"
#include "resources/languages/system_language.h"

namespace Quendry {

namespace Teacher = SystemLanguage::Teacher;

bool IsCommandOf(const Ref<Button>& button, const CommandInfo& command) {
  // The handle is tested first, so an absent button matches no command.
  return button && command == button->Command();
}

void ShowWarning(Window& window, const Ref<TextResource>& text, CommandInfo ok) {
  Make<MessageBox>(window, Teacher::Warning(), text, std::move(ok), nullptr,
                   MessageBox::Wording::Ok);
}

Ref<TextResource> DeleteQuestion(const std::string& name) {
  return Teacher::AreYouSureYouWantToDelete()->ReplaceText("[User]", name);
}

}  // namespace Quendry
