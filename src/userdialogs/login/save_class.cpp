/*
 * Asks for a name and stores the given users under it. If there are stored groups, their list is
 * added, and picking a row copies its name into the input, so that typed and picked names take the
 * same way through ValidateInput and OnOk. After saving, the opener refreshes its buttons if it is
 * still there.
 */
#include "userdialogs/login/save_class.h"

#include "controls/lists/scroll_list.h"
#include "frame/window/window.h"
#include "resources/languages/system_language.h"
#include "ui/text/text.h"
#include "userdialogs/login/saved_groups.h"
#include "userdialogs/save_error.h"
#include "users/user_manager.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

// Room for the list of groups, taken even when none is stored and no list is shown.
constexpr int ExtraHeight = 100;
constexpr Point ListLocation{250, 175};
constexpr double CaptionGap = 20;
constexpr int CaptionZ = 100;
constexpr double WarningShift = 20;

}  // namespace

void SaveClass::Init(Window& window, const Ref<ISaveClassHandler>& handler,
                     std::vector<Ref<UserIcon>> users) {
  InputBox::Init(window, nullptr, Teacher::SaveGroup(), Teacher::NamePrompt(), ExtraHeight,
                 TextBoxType::AlphaNumeric, KeyboardAutoCaps::None);
  _userManager = window.GetUserManager();
  _opener = handler;
  _userList = std::move(users);
  if (_userManager->HasGroups()) AddSavedGroups();
  SetWarningY(WarningY() + WarningShift);
  // The extra height would otherwise push the title band off the top of the screen.
  Place(X(), std::max(0.0, Y()));
}

void SaveClass::AddSavedGroups() {
  const SavedGroups groups(*this);
  _classList = groups.List;
  _classList->Place(ListLocation.X, ListLocation.Y, SavedGroups::ListZ);
  groups.Caption->Place(ListLocation.X - CaptionGap - groups.Caption->Width(), ListLocation.Y,
                        CaptionZ);
}

bool SaveClass::HandleCommand(const CommandInfo& command) {
  // Without stored groups there is no list, and every command goes to InputBox.
  if (!_classList || command != _classList->SelectionCommand()) {
    return InputBox::HandleCommand(command);
  }
  // When the selection is cleared, the text typed or picked so far stays.
  if (const Ref<ScrollListItem>& row = _classList->SelectedItem()) Input()->SetText(row->Display());
  return true;
}

bool SaveClass::ValidateInput(const std::string& input, Ref<TextResource>& message) {
  const bool valid = !input.empty() && UserManager::ValidGroupname(input);
  // Empty input is refused without a message, since nothing wrong has been typed yet. A bad name
  // gets one.
  message = valid || input.empty() ? TextResource::Empty() : Teacher::InvalidGroupname();
  return valid;
}

bool SaveClass::OnOk(const std::string& input) {
  if (!_userManager->SaveGroupList(input, _userList)) {
    ShowSaveError(*GetWindow(), "Group", "The file could not be written.");
    return false;
  }
  if (const Ref<ISaveClassHandler> opener = _opener.Live()) opener->RefreshClassButtons();
  return true;
}

}  // namespace Quendry
