/*
 * Builds a dialog with a prompt, a text box and two buttons, and passes the entered text to a
 * handler. A change of text leads to OnInput, which validates it, switches OK on or off and shows
 * the message. The OK command and the on-screen keyboard's accept key both lead to Accept, which
 * validates once more before OnOk and Purge. _validatedText keeps the text that OnInput last saw,
 * so that the keyboard path can tell when the state of OK is out of date.
 */
#include "controls/dialogs/input_box.h"

#include "controls/control_preferences.h"
#include "controls/dialogs/button_row.h"
#include "frame/window/window.h"
#include "ui/elements/placement_utils.h"
#include "ui/look_and_feel.h"
#include "ui/text/font_def.h"
#include "ui/text/text.h"

namespace Quendry {
namespace {

constexpr int InputBoxX = 300;
/// Where the dialog lies to leave room for the on-screen keyboard.
constexpr int RaisedY = 32;
constexpr double InputWidth = 250;
constexpr double PromptTop = 50;
constexpr double OkX = 550;
constexpr double ButtonGap = 52;
constexpr double ButtonBottom = 25;
constexpr double WarningGap = 52;
constexpr int ContentZ = 500;

Ref<ButtonCaption> MakeButtonCaption(const Ref<TextResource>& text) {
  return Make<ButtonCaption>(text, LookAndFeel::Fonts::Buttons::Small());
}

}  // namespace

void InputBox::Init(Window& window, Ref<IInputBoxHandler> handler, const Ref<TextResource>& title,
                    const Ref<TextResource>& prompt, int extraHeight, TextBoxType type,
                    KeyboardAutoCaps autoCaps) {
  const int top = ControlPreferences::UsesVirtualKeyboard(window) ? RaisedY : InputBoxY;
  // Half of the extra height goes above the usual top and half below, so 100 more raises the
  // dialog by 50 and keeps its centre in place.
  const int raise = extraHeight / 2;
  ModalDialog::Init(window, title,
                    Rect(InputBoxX, top - raise, InputBoxWidth, InputBoxHeight + extraHeight));
  _handler = std::move(handler);

  // OK comes before the input, because AddInput takes the keyboard's accept word from its caption.
  _ok = ButtonRow::MakeOk(*this);
  AddInput(type, autoCaps);
  _cancel = ButtonRow::MakeCancel(*this);
  // This margin puts the left edge of OK at OkX whatever its width, and Cancel ends one gap before
  // it.
  const double okMargin = ClientBounds().Right() - OkX - _ok->Width();
  ButtonRow::PlaceRight({_cancel, _ok}, ClientBounds(),
                        {.Side = okMargin, .Gap = ButtonGap, .Bottom = ButtonBottom});
  _okBounds = _ok->Bounds();

  _prompt = Make<Text>(*this, prompt, _input->Font());
  PlacePrompt(ClientBounds().Y + PromptTop);
  // The font's height serves as the gap between prompt and box; PlacePrompt counts the same gap
  // when it centres the pair.
  _input->Place(_prompt->Bounds().Right() + _input->Font()->Height(),
                RectUtils::Centered(_input->Height(), _prompt->Y(), _prompt->Height()), ContentZ);

  _warning = Make<Text>(*this, TextResource::Empty(), _input->Font(), Colors::Red);
  // Only the height on the page is final here; SetMessage centres the text sideways whenever it
  // changes.
  _warning->Place(Width() / 2, _ok->Y() - _warning->Height() - WarningGap, ContentZ);

  SetCloseButton(true);
  // Sets the state of OK for the initial text. It needs the handler, the input, OK and the warning
  // to be in place.
  OnInput();
  SetMainFunction([this] { Main(); });
}

void InputBox::AddInput(TextBoxType type, KeyboardAutoCaps autoCaps) {
  _input = Make<TextBox>(*this, LookAndFeel::Fonts::DialogText(), InputWidth, type);
  _input->SetKeyboardAutoCaps(autoCaps);
  _input->SetKeyboardAcceptWord(_ok->GetCaption()->GetText());
  _input->KeyboardAcceptHandler.Add(this, &InputBox::KeyboardAcceptHandler);
  // The box holds the dialog weakly; once the dialog is gone, input counts as invalid.
  _input->KeyboardInputValidHandler = [self = Weak(this)](TextBox& box, const std::string& input) {
    const Ref<InputBox> dialog = self.Live();
    return dialog && dialog->KeyboardInputValidHandler(box, input);
  };
}

void InputBox::PlacePrompt(double y) {
  const double pairWidth = _prompt->Width() + _input->Font()->Height() + _input->Width();
  _prompt->Place(RectUtils::Centered(pairWidth, Width()), y, ContentZ);
}

void InputBox::SetPrompt(const Ref<TextResource>& prompt) {
  _prompt->SetValue(prompt);
  PlacePrompt(_prompt->Y());
}

void InputBox::SetOkCaption(const Ref<TextResource>& caption) {
  _ok->SetFittedCaption(MakeButtonCaption(caption));
  _input->SetKeyboardAcceptWord(caption);
}

void InputBox::SetCancelCaption(const Ref<TextResource>& caption) {
  _cancel->SetFittedCaption(MakeButtonCaption(caption));
}

void InputBox::SetMessage(const Ref<TextResource>& message, bool warning) {
  _warning->SetValue(message);
  _warning->SetColor(warning ? LookAndFeel::Colors::WarningText() : DefaultFontColor());
  // A new message has a new width, so it is centred again at its present height.
  PlacementUtils::PlaceXCentered(*_warning, Rect(GetSize()), _warning->Y(), ContentZ);
}

void InputBox::SetMessage(std::string message, bool warning) {
  SetMessage(Make<TextResource>(std::move(message)), warning);
}

double InputBox::WarningY() const {
  return _warning->Y();
}

void InputBox::SetWarningY(double y) {
  _warning->Place(_warning->X(), y);
}

void InputBox::Main() {
  _input->Focus();
}

void InputBox::OnInput() {
  Ref<TextResource> message;
  _validatedText = _input->GetText();
  const bool valid = ValidateInput(_validatedText, message);
  _ok->SetActive(valid);
  SetMessage(valid ? TextResource::Empty() : message, true);
}

bool InputBox::ValidateInput(const std::string&, Ref<TextResource>& message) {
  message = TextResource::Empty();
  // Without a handler any text is accepted.
  return !_handler || _handler->VerifyInput(_input->GetText(), message);
}

bool InputBox::OnOk(const std::string& input) {
  if (_handler) _handler->OnInputText(input);
  // True lets Accept close the dialog.
  return true;
}

bool InputBox::OnCancel() {
  if (_handler) _handler->OnCancelInput();
  return true;
}

void InputBox::KeyboardAcceptHandler(TextBox&) {
  // OK follows the text by a queued command, and so may not know of the last character yet.
  if (_input->GetText() != _validatedText) OnInput();
  // Read after the refresh above, so it reflects the text as it is now. A refused text leaves the
  // dialog open.
  const bool refused = !IsOkActive();
  if (!refused) Accept();

  // The box is about to lose the focus, which neither a key nor a switch could bring back.
  const Ref<Window> window = GetWindow();
  // The refocus is queued because the box loses its focus only after this handler; focusing it now
  // would be undone.
  if (refused || (window && ControlPreferences::IsScanningOn(*window))) QueueCommand(_refocus);
}

bool InputBox::KeyboardInputValidHandler(TextBox&, const std::string& input) {
  Ref<TextResource> message;
  return ValidateInput(input, message);
}

void InputBox::Accept() {
  const std::string input = _input->GetText();
  // The text is checked again because the state of OK may lag behind it. On refusal OnInput brings
  // the button and the message up to date.
  if (!KeyboardInputValidHandler(*_input, input)) {
    OnInput();
  } else if (OnOk(input)) {
    Purge();
  }
}

bool InputBox::HandleCommand(const CommandInfo& command) {
  if (command == _ok->Command()) {
    Accept();
  } else if (command == _cancel->Command()) {
    if (OnCancel()) Purge();
  } else if (command == _input->UpdateCommand()) {
    OnInput();
  } else if (command == _refocus) {
    // The command arrives later, so it must not take the focus from a control that has gained it
    // since.
    if (_input->Active() && !NativeControl::FocusControl()) _input->Focus();
  } else {
    return ModalDialog::HandleCommand(command);
  }
  return true;
}

void InputBox::OnDestroy() {
  // Later calls find no handler and skip it, and a handler that holds the dialog no longer keeps
  // it alive in a cycle.
  _handler.Reset();
  ModalDialog::OnDestroy();
}

}  // namespace Quendry
