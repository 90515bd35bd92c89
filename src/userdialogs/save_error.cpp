/*
 * Reports a failed save in two places: the log gets the subject and the reason, while the teacher
 * sees only a general message with an OK button.
 */
#include "userdialogs/save_error.h"

#include "controls/dialogs/message_box.h"
#include "frame/logs/error.h"
#include "resources/languages/system_language.h"

namespace Quendry {

void ShowSaveError(Window& window, const std::string& subject, const std::string& reason) {
  Error::WriteLine(subject + " Save Error\n" + reason);
  Make<MessageBox>(window, SystemLanguage::Teacher::SaveError(),
                   SystemLanguage::Teacher::UserSettingsSaveError(), nullptr, nullptr,
                   MessageBox::Wording::Ok);
}

}  // namespace Quendry
