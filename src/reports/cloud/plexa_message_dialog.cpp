#include "reports/cloud/plexa_message_dialog.h"

#include "controls/dialogs/button_row.h"
#include "controls/gel_button.h"
#include "engine/system/locale.h"
#include "frame/window/window.h"
#include "plexa/auth.h"
#include "plexa/records/user_message.h"
#include "resources/languages/system_language.h"
#include "ui/text/text.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

constexpr Size DialogSize{800, 600};
constexpr double Margin = 25;
constexpr int TextZ = 100;
constexpr char Sender[] = "Quendry Company";

}  // namespace

void PlexaMessageDialog::Init(Window& window, Ref<Auth> auth,
                              const std::vector<Ref<UserMessage>>& messages) {
  ModalDialog::Init(window, Teacher::PlexaMessage(), DialogSize.Width, DialogSize.Height);
  _auth = std::move(auth);
  _messages.assign(messages.begin(), messages.end());

  const Rect& client = ClientBounds();
  _date = AddLine(Teacher::DatePrompt(), client.Y);
  _from = AddLine(Teacher::FromPrompt(), _date->Bounds().Bottom());
  _subject = AddLine(Teacher::SubjectPrompt(), _from->Bounds().Bottom());
  _message = AddLine(TextResource::Empty(), _subject->Bounds().Bottom());
  _message->SetMaxWidth(client.Width - 2 * Margin, TextJustify::Left);
  _ok = ButtonRow::MakeOk(*this);
  ButtonRow::PlaceRight({_ok}, client, {.Side = Margin, .Bottom = Margin, .Z = TextZ + 1});
  NextMessage();
}

Ref<Text> PlexaMessageDialog::AddLine(const Ref<TextResource>& text, double above) {
  const auto line = Make<Text>(*this, text);
  line->Place(ClientBounds().X + Margin, above + Margin, TextZ);
  return line;
}

void PlexaMessageDialog::NextMessage() {
  if (_current) Window::RunCoroutine(std::exchange(_current, nullptr)->Delete(_auth));
  if (_messages.empty()) {
    Close();
    return;
  }
  _current = _messages.front();
  _messages.pop_front();
  Show(*_current);
}

void PlexaMessageDialog::Show(const UserMessage& message) {
  const std::string date = Engine::Locale::DateAndTime(message.date.ToLocalTime());
  _date->SetValue(Teacher::DatePrompt()->ReplaceText("{date}", date));
  _from->SetValue(Teacher::FromPrompt()->ReplaceText("{from}", Sender));
  _subject->SetValue(Teacher::SubjectPrompt()->ReplaceText("{subject}", message.subject));
  _subject->SetVisible(!message.subject.empty());
  _message->SetValue(Make<TextResource>(message.text));
  _ok->SetCaptionText(_messages.empty() ? Teacher::Close() : Teacher::Next());
}

bool PlexaMessageDialog::HandleCommand(const CommandInfo& command) {
  if (command != _ok->Command()) return ModalDialog::HandleCommand(command);
  NextMessage();
  return true;
}

}  // namespace Quendry
