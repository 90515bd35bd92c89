/*
 * Shows the stored groups in a modal dialog whose working state is the selected row. Load and
 * Delete read the group's name from that row and are switched on and off with it. Deleting takes
 * two commands, one that opens the question and one that confirms it, while loading hands the
 * members to the opener and closes the dialog.
 */
#include "userdialogs/login/load_class.h"

#include "controls/dialogs/button_row.h"
#include "controls/dialogs/message_box.h"
#include "controls/lists/scroll_list.h"
#include "frame/window/window.h"
#include "resources/languages/system_language.h"
#include "ui/text/text.h"
#include "userdialogs/dialog_parts.h"
#include "userdialogs/login/saved_groups.h"
#include "users/user_manager.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

constexpr Size DialogSize{600, 384};
constexpr double ListX = 210;
constexpr double CaptionTop = 20;
constexpr double CaptionGap = 10;
constexpr Point DeleteLocation{50, 150};
constexpr int DeleteZ = 100;

}  // namespace

void LoadClass::Init(Window& window, const Ref<ILoadClassHandler>& handler) {
  ModalDialog::Init(window, Teacher::LoadGroup(), DialogSize.Width, DialogSize.Height);
  SetCloseButton(true);
  _userManager = window.GetUserManager();
  _handler = handler;

  const SavedGroups groups(*this);
  groups.Caption->Place(ListX, ClientBounds().Y + CaptionTop, SavedGroups::ListZ);
  _classList = groups.List;
  _classList->Place(ListX, groups.Caption->Bounds().Bottom() + CaptionGap, SavedGroups::ListZ);

  _ok = ButtonRow::MakeOk(*this, Teacher::Load());
  _cancel = ButtonRow::MakeCancel(*this);
  ButtonRow::PlaceRight({_cancel, _ok}, Rect(DialogSize), {.Side = 78, .Gap = 52, .Bottom = 45});
  _delete = Make<GelButton>(*this, GelColor::Yellow, ButtonStyle::PillMini, Teacher::Delete());
  _delete->Place(DeleteLocation.X, DeleteLocation.Y, DeleteZ);
  UpdateButtons();
}

bool LoadClass::HandleCommand(const CommandInfo& command) {
  if (command == _classList->SelectionCommand()) {
    UpdateButtons();
  } else if (command == _delete->Command() && SelectedGroup()) {
    // The command for "yes" belongs to this dialog and comes back as the next branch. The one for
    // "no" is made on the spot, so no branch here matches it.
    Make<Alert>(*GetWindow(), Teacher::Warning(), DeleteQuestion(*SelectedGroup()),
                _commandDeleteConfirmed, CommandInfo::New(), MessageBox::Wording::YesNo);
  } else if (command == _commandDeleteConfirmed && SelectedGroup()) {
    // The name comes from the selected row, so the group must be deleted before its row is
    // removed.
    _userManager->DeleteGroup(*SelectedGroup());
    _classList->RemoveSelected();
    UpdateButtons();
  } else if (command == _ok->Command()) {
    LoadSelected();
    Close();
  } else if (command == _cancel->Command()) {
    Close();
  } else {
    return ModalDialog::HandleCommand(command);
  }
  return true;
}

// The text of a row is the group's name and serves as its key in the store. Without a selection
// there is no value.
std::optional<std::string> LoadClass::SelectedGroup() const {
  const Ref<ScrollListItem>& row = _classList->SelectedItem();
  return row ? std::optional(row->Display()) : std::nullopt;
}

void LoadClass::UpdateButtons() {
  const bool hasSelection = SelectedGroup().has_value();
  _ok->SetActive(hasSelection);
  _delete->SetActive(hasSelection);
}

void LoadClass::LoadSelected() {
  const std::optional<std::string> group = SelectedGroup();
  const Ref<ILoadClassHandler> handler = _handler.Live();
  // If the opener has gone, nothing is selected or the group is no longer stored, nothing is
  // handed over. HandleCommand closes the dialog all the same.
  if (handler && group && _userManager->GroupExists(*group)) {
    handler->LoadClass(_userManager->LoadGroupList(*group));
  }
}

}  // namespace Quendry
