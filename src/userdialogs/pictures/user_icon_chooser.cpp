/*
 * Wraps a `UserIconPane` in a dialog with Save and Cancel. The pane holds the chosen picture and
 * stores it, while the dialog keeps the closing command and lets Save be pressed only while there
 * is a picture. `_command` is handed over either by a successful save or by `Purge`, whichever
 * comes first.
 */
#include "userdialogs/pictures/user_icon_chooser.h"

#include <stdexcept>
#include <utility>

#include "controls/dialogs/button_row.h"
#include "frame/window/window.h"
#include "resources/languages/system_language.h"
#include "userdialogs/pictures/user_icon_pane.h"

namespace Quendry {

void UserIconChooser::Init(Window& window, CommandInfo closeCommand) {
  Init(window, window.User(), std::move(closeCommand), true);
}

void UserIconChooser::Init(Window& window, Ref<UserIcon> user, CommandInfo closeCommand,
                           bool saveOnClose) {
  // Checked before anything is built, so a refused call leaves no half-made dialog.
  if (!closeCommand && !saveOnClose) {
    throw std::invalid_argument(
        "closeCommand: If saveOnClose is set to false, there must be a closeCommand set");
  }
  ModalDialog::Init(window, SystemLanguage::Teacher::ChooseIcon(), Rect(340, 100, 600, 400));
  SetCloseButton(true);
  _command = std::move(closeCommand);

  const Rect client = ClientBounds();
  _pane =
      Make<UserIconPane>(*this, client.PaddedBounds({0, 0, 0, 85}), std::move(user), saveOnClose);
  _pane->IconChanged.Add(this, &UserIconChooser::UpdateSaveButton);
  _ok = ButtonRow::MakeOk(*this, SystemLanguage::Teacher::Save());
  _cancel = ButtonRow::MakeCancel(*this);
  ButtonRow::PlaceRight({_cancel, _ok}, client, {.Side = 30, .Gap = 20, .Bottom = 20});
  // The pane reports only changes, so the button's first state has to be set here, once `_ok`
  // exists.
  UpdateSaveButton();
}

void UserIconChooser::UpdateSaveButton() {
  _ok->SetActive(_pane->HasIcon());
}

bool UserIconChooser::HandleCommand(const CommandInfo& command) {
  if (command == _ok->Command()) {
    Save();
  } else if (command == _cancel->Command()) {
    Close();
  } else {
    return ModalDialog::HandleCommand(command);
  }
  return true;
}

// The pane is told not to close the dialog, because `_command` must be cleared first; otherwise
// `Purge` would queue it a second time. After a failed save the dialog stays open and keeps its
// command.
void UserIconChooser::Save() {
  if (!_pane->HasIcon() || !_pane->Save(_command, /*close=*/false)) return;
  _command = nullptr;
  Close();
}

void UserIconChooser::Purge() {
  QueueCommand(std::exchange(_command, nullptr));
  ModalDialog::Purge();
}

}  // namespace Quendry
