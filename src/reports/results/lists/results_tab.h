#pragma once

#include "controls/options/tab_view.h"
#include "reports/results/recording_player.h"

namespace Quendry {

class Button;
class CheckBox;
class Results;
class ScrollList;
class ScrollListItem;
class TabButton;
class TextResource;
class UserIcon;
class UserResultsControl;

/// A page of the results dialog: a tree of records on the left and a column of buttons on the
/// right. It deletes records after asking, and acts only while its tab is the selected one.
class ResultsTab : public TabView, public ICommandHandler {
 public:
  static constexpr double Gap = 24;

  /// Carrying a button it asks whether to delete; carrying nothing it is the answer "yes".
  static const CommandInfo& CommandDelete();

  virtual void LoadResults(const Ref<UserIcon>& user) = 0;
  /// Replaces the tree by one line of text, and leaves only OK active.
  virtual void SetMessage(const Ref<TextResource>& text);
  virtual void StopPlayback() { _player.Stop(); }

  void OnUnselected() override { StopPlayback(); }
  bool OnOk() override;
  bool HandleCommand(const CommandInfo& command) override;

 protected:
  void Init(UserResultsControl& owner, bool showOk);

  /// Empty for a row that carries no record, and without a row.
  static Ref<Results> RecordOf(const Ref<ScrollListItem>& row);

  /// It starts inactive.
  Ref<Button> CreateButton(const Ref<TextResource>& text, const Ref<TextResource>& helpText);
  /// Puts two buttons under each other in the column, the first at `y`.
  void PlaceButtons(Button& first, Button& second, double y) const;
  /// Empty until the page has been added to the tabs.
  Ref<TabButton> GetTabButton() const;

  virtual void OnSortByDateChange(bool /*sortByDate*/) {}
  virtual std::string GetSelectedText() const;
  /// Deletes the selected row's record, or all records under it.
  virtual void DeleteResults();
  virtual void OnDeleteLastResult();

  Weak<UserResultsControl> _ownerControl;
  Rect _viewBounds;
  Rect _buttonBounds;
  Ref<ScrollList> _treeList;
  Ref<Button> _deleteButton;
  Ref<Button> _deleteAllButton;
  Ref<Button> _okButton;
  Ref<CheckBox> _sortByDateButton;

 private:
  void LayOut();
  void ShowDeletePrompt(bool all);

  RecordingPlayer _player;
};

}  // namespace Quendry
