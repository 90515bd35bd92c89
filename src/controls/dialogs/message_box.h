#pragma once

#include "controls/dialogs/modal_dialog.h"
#include "controls/gel_button.h"

namespace Quendry {

/// A notice or a question. An answer closes the box and queues the caller's command for it; the
/// close button queues nothing. Either command may be null.
class MessageBox : public ModalDialog {
 public:
  enum class Wording { Yes, YesNo, Ok, OkCancel };

  static constexpr int MessageBoxWidth = 704;
  static constexpr int MessageBoxHeight = 308;

  /// It has a refuse and a close button only with a `cancel` command and a wording of two answers.
  void Init(Window& window, const Ref<TextResource>& title, const Ref<TextResource>& prompt,
            CommandInfo ok, CommandInfo cancel, Wording wording, int extraHeight = 0);
  /// Shows a picture, and has only the accept button.
  void Init(Window& window, const Ref<TextResource>& title, const Ref<Canvas>& prompt,
            const Ref<SpeechResource>& speech, CommandInfo ok, Wording wording);

  const Ref<GelButton>& Ok() const { return _ok; }
  /// May be empty.
  const Ref<GelButton>& Cancel() const { return _cancel; }
  void SetOkCaption(const Ref<TextResource>& caption);
  void SetCancelCaption(const Ref<TextResource>& caption);
  void RemoveButtonsFromScanning();

  /// These two do nothing for a picture.
  void SetText(const Ref<TextResource>& text);
  void SetTextColor(Color color);
  /// Spoken shortly after the box has appeared.
  void SetStartupSpeech(const Ref<SpeechResource>& speech);

  virtual void Main();
  bool HandleCommand(const CommandInfo& command) override;
  void OnLayoutView(const Rect& visibleBounds) override;
  void Purge() override;
  void OnDestroy() override;

 private:
  void AddOkButton(Wording wording);
  void AddCancelButton(Wording wording);
  void WrapPrompt();
  void Announce();
  void Answer(const CommandInfo& command);

  Ref<GelButton> _ok;
  Ref<GelButton> _cancel;
  Ref<Text> _prompt;
  CommandInfo _okCommand;
  CommandInfo _cancelCommand;
  Ref<Sound> _startupSpeech;
};

/// A message box under which the screen is dimmed in the alert colour.
class Alert : public MessageBox {
 public:
  void Init(Window& window, const Ref<TextResource>& title, const Ref<TextResource>& prompt,
            CommandInfo ok, CommandInfo cancel, Wording wording) {
    MessageBox::Init(window, title, prompt, std::move(ok), std::move(cancel), wording, 0);
  }

  bool IsAlert() const override { return true; }
};

}  // namespace Quendry
