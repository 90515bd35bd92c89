#pragma once

#include <deque>
#include <vector>

#include "controls/dialogs/modal_dialog.h"

namespace Quendry {

class Auth;
class GelButton;
class UserMessage;

/// Shows a teacher's messages from Plexa one at a time, and deletes each on the server once the
/// teacher has moved past it.
class PlexaMessageDialog : public ModalDialog {
 public:
  /// Closes at once without messages.
  void Init(Window& window, Ref<Auth> auth, const std::vector<Ref<UserMessage>>& messages);

  /// Deletes the message that is shown, and shows the next or closes.
  void NextMessage();
  bool HandleCommand(const CommandInfo& command) override;

 private:
  Ref<Text> AddLine(const Ref<TextResource>& text, double above);
  void Show(const UserMessage& message);

  Ref<Text> _date;
  Ref<Text> _from;
  Ref<Text> _subject;
  Ref<Text> _message;
  Ref<GelButton> _ok;
  Ref<Auth> _auth;
  std::deque<Ref<UserMessage>> _messages;
  Ref<UserMessage> _current;
};

}  // namespace Quendry
