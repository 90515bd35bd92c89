/*
 * Lets a guest pick an avatar and applies each pick at once, so OK only queues the caller's
 * command and closes. The close button is offered only when there is a login to go back to, and it
 * queues the login command instead.
 */
#include "userdialogs/avatar/guest_avatar.h"

#include "controls/dialogs/button_row.h"
#include "frame/window/window.h"
#include "resources/languages/system_language.h"
#include "userdialogs/avatar/avatar_pane.h"
#include "users/avatar/avatar.h"
#include "users/preferences/preferences.h"
#include "users/user_manager.h"

namespace Quendry {

void GuestAvatar::Init(Window& window, CommandInfo finishCommand) {
  ModalDialog::Init(window, SystemLanguage::Teacher::GuestAvatar(), 850, 450);
  _finishCommand = std::move(finishCommand);

  const Rect client = ClientBounds();
  _avatarChooser = Make<AvatarPane>(
      *this, Rect(client.X, client.Y + 20, client.Width, client.Height - 120), std::nullopt);
  _ok = ButtonRow::MakeOk(*this);
  // Stays off until TakePick, so OK can't finish the dialog without a pick.
  _ok->SetActive(false);
  ButtonRow::PlaceRight({_ok}, client, {.Side = 75, .Bottom = 25});

  // True if there are users, or if having none does not log a guest in automatically.
  _hasLogin = window.GetUserManager()->HasUsers() || !window.AutoLoginAsGuestIfNoUsers();
  SetCloseButton(_hasLogin);
}

bool GuestAvatar::HandleCommand(const CommandInfo& command) {
  if (command == _avatarChooser->CommandDone()) {
    TakePick();
  } else if (command == _ok->Command()) {
    QueueCommand(_finishCommand);
    Close();
  } else {
    return ModalDialog::HandleCommand(command);
  }
  return true;
}

// AvatarPane stores its result before it queues CommandDone, so Result and ResultSource are filled
// by now.
void GuestAvatar::TakePick() {
  _ok->SetActive(true);
  const Ref<Window> window = GetWindow();
  window->SetGuestAvatar(_avatarChooser->ResultSource());
  // The login dialog leaves the student whose name was last selected as the current user.
  window->SetUser(nullptr);
  window->ProgramPreferences()->SetAvatarVoice(_avatarChooser->Result()->Voice());
}

void GuestAvatar::OnCloseButton() {
  if (!OnClosing() || !_hasLogin) return;
  QueueCommand(Window::Command::Login());
  Close();
}

}  // namespace Quendry
