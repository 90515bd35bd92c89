#pragma once

#include "controls/dialogs/modal_dialog.h"
#include "controls/gel_button.h"
#include "controls/text/text_box.h"

namespace Quendry {

/// The role of an object that judges and receives the text of an `InputBox`.
class IInputBoxHandler {
 public:
  virtual ~IInputBoxHandler() = default;

  /// Comes only with a text that `VerifyInput` has just allowed.
  virtual void OnInputText(const std::string& input) = 0;
  /// Comes for Cancel, but not for the close button.
  virtual void OnCancelInput() = 0;
  /// A refusal may leave its reason in `message`.
  virtual bool VerifyInput(const std::string& input, Ref<TextResource>& message) = 0;
};

/// Asks for one line of text. OK and the keyboard's accept key work only while the text is valid.
class InputBox : public ModalDialog {
 public:
  static constexpr int InputBoxY = 192;
  static constexpr int InputBoxWidth = 768;
  static constexpr int InputBoxHeight = 384;

  /// The handler may be empty or the dialog itself, and is kept until the dialog has gone. The
  /// empty text is validated before this returns.
  void Init(Window& window, Ref<IInputBoxHandler> handler, const Ref<TextResource>& title,
            const Ref<TextResource>& prompt, int extraHeight, TextBoxType type,
            KeyboardAutoCaps autoCaps);

  const Ref<IInputBoxHandler>& Handler() const { return _handler; }
  void SetHandler(Ref<IInputBoxHandler> handler) { _handler = std::move(handler); }
  const Ref<TextBox>& Input() const { return _input; }
  const Ref<Text>& PromptText() const { return _prompt; }
  /// Centres prompt and box anew as a pair, but moves only the prompt.
  void SetPrompt(const Ref<TextResource>& prompt);

  const Ref<GelButton>& OkButton() const { return _ok; }
  const Ref<GelButton>& CancelButton() const { return _cancel; }
  /// Where the OK button was first put.
  const Rect& OkBounds() const { return _okBounds; }
  /// Also the word on the keyboard's accept key.
  void SetOkCaption(const Ref<TextResource>& caption);
  void SetCancelCaption(const Ref<TextResource>& caption);
  void SetOkRolloverHelp(const Ref<TextResource>& help) { _ok->SetRolloverHelp(help); }
  void SetCancelRolloverHelp(const Ref<TextResource>& help) { _cancel->SetRolloverHelp(help); }
  bool IsOkActive() const { return _ok->Active(); }
  void SetIsOkActive(bool active) { _ok->SetActive(active); }
  bool IsCancelActive() const { return _cancel->Active(); }
  void SetIsCancelActive(bool active) { _cancel->SetActive(active); }

  /// Shows a line above the buttons, in the warning colour or the dialog's own.
  void SetMessage(const Ref<TextResource>& message, bool warning);
  void SetMessage(std::string message, bool warning);
  double WarningY() const;
  void SetWarningY(double y);

  /// Gives the text box the focus.
  virtual void Main();
  /// Validates the text, and sets OK and the message line accordingly.
  void OnInput();
  /// Asks the handler about the box's present text; true without one.
  virtual bool ValidateInput(const std::string& input, Ref<TextResource>& message);
  /// These two tell the handler. True closes the dialog.
  virtual bool OnOk(const std::string& input);
  virtual bool OnCancel();
  virtual void KeyboardAcceptHandler(TextBox& sender);
  bool KeyboardInputValidHandler(TextBox& sender, const std::string& input);

  bool HandleCommand(const CommandInfo& command) override;
  void OnDestroy() override;

 private:
  void AddInput(TextBoxType type, KeyboardAutoCaps autoCaps);
  void PlacePrompt(double y);
  void Accept();

  Ref<IInputBoxHandler> _handler;
  Ref<TextBox> _input;
  Ref<Text> _prompt;
  Ref<Text> _warning;
  Ref<GelButton> _ok;
  Ref<GelButton> _cancel;
  Rect _okBounds;
  std::string _validatedText;
  CommandInfo _refocus = CommandInfo::New();
};

}  // namespace Quendry
