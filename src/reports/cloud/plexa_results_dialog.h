#pragma once

#include <string>
#include <vector>

#include "controls/dialogs/modal_dialog.h"
#include "controls/gel_button.h"
#include "reports/results/recording_player.h"

namespace Quendry {

class QueryResult;
class ScrollList;
class ScrollListItem;
class UserIcon;

/// Lets a teacher view, print and delete a student's records of one product: those on Plexa when
/// it can be asked, and otherwise those on the device.
class PlexaResultsDialog : public ModalDialog {
 public:
  /// Carrying a button it asks whether to delete; carrying nothing it is the answer "yes".
  static const CommandInfo& CommandDelete();

  void Init(Window& window, Ref<UserIcon> user, std::string softwareId);

  /// Empties the list, which fills when the answer comes.
  void LoadResults() { LoadResults(_softwareId, _user); }
  void LoadResults(const std::string& softwareId, const Ref<UserIcon>& user);

  /// Of the selected row; empty when it has none.
  Ref<QueryResult> GetResult() const;
  std::string GetSelectedText() const;

  void ViewResults();
  void PrintResults();
  void ShowDeletePrompt(bool all);
  /// Deletes the selected row's record, or all records under it, without waiting for the server.
  void DeleteResult();
  /// Replaces the list by one line of text.
  void SetMessage(const Ref<TextResource>& text);
  void StopPlayback() { _player.Stop(); }
  void OnUnselected() { StopPlayback(); }

  bool HandleCommand(const CommandInfo& command) override;
  void Purge() override;

 private:
  Ref<Button> CreateButton(const Ref<TextResource>& text, GelColor color,
                           const Ref<TextResource>& help);
  void LayOut();
  void Display(const std::vector<Ref<QueryResult>>& records);
  Ref<NativeSprite> GetScoreHeader(const QueryResult& record);
  void UpdateButtons();

  Ref<Button> _delete;
  Ref<Button> _deleteAll;
  Ref<Button> _btnView;
  Ref<Button> _btnPrint;
  Ref<Button> _btnOk;
  Ref<ScrollList> _treeList;
  Ref<UserIcon> _user;
  std::string _softwareId;
  RecordingPlayer _player;
  RoutineHandle _query;
};

}  // namespace Quendry
