#pragma once

#include "controls/dialogs/modal_dialog.h"
#include "reports/results/recording_player.h"

namespace Quendry {

class QueryResult;
class Results;
class ScrollBox;
class VisualFactory;

/// Shows one record of results, plays its recorded answers and prints it. A student's dialog can be
/// worked by switches. While its record cannot be loaded it shows only its frame.
class ViewResultsDialog : public ModalDialog {
 public:
  /// Either command is queued when its button closes the dialog. There is a Cancel button only with
  /// a `cancelCommand`.
  void Init(Window& window, const Ref<Results>& record, bool forTeacher,
            Ref<VisualFactory> visualFactory = nullptr, CommandInfo okCommand = {},
            Ref<TextResource> okCaption = nullptr, CommandInfo cancelCommand = {},
            Ref<TextResource> cancelCaption = nullptr);
  void Init(Window& window, const Ref<QueryResult>& row, bool forTeacher,
            Ref<VisualFactory> visualFactory = nullptr, CommandInfo okCommand = {},
            Ref<TextResource> okCaption = nullptr, CommandInfo cancelCommand = {},
            Ref<TextResource> cancelCaption = nullptr);

  /// Replaces what the list shows.
  void ShowResults(Results& record);
  virtual void PrintResults();
  void StopPlayback() { _player.Stop(); }

  bool AllowPrinting() const { return _allowPrinting; }
  void SetAllowPrinting(bool allow);
  /// Queued however the dialog is closed.
  const CommandInfo& FinishCommand() const { return _finishCommand; }
  void SetFinishCommand(CommandInfo command) { _finishCommand = std::move(command); }

  void Close() override;
  bool HandleCommand(const CommandInfo& command) override;

 protected:
  Ref<Button> CreateButton(const Ref<TextResource>& text,
                           const Ref<TextResource>& helpText = nullptr);

 private:
  Routine LoadRecord(Ref<QueryResult> row, bool forTeacher);
  void CreateButtons(bool forTeacher);
  void LayOut();

  Ref<VisualFactory> _visualFactory;
  CommandInfo _onOk;
  CommandInfo _onCancel;
  CommandInfo _finishCommand;
  Ref<TextResource> _okCaption;
  Ref<TextResource> _cancelCaption;
  Ref<Results> _results;
  Ref<ScrollBox> _lstResults;
  Ref<Button> _btnOk;
  Ref<Button> _btnPrint;
  Ref<Button> _btnCancel;
  RecordingPlayer _player;
  bool _allowPrinting = true;
};

}  // namespace Quendry
