#pragma once

#include "reports/results/lists/results_tab.h"

namespace Quendry {

class PlaybackManager;
class ScrollListTreeItem;
class Text;
class VisualFactory;

/// The records of voice recordings, to play, to compare with one another and to delete.
class VoiceResultsTab : public ResultsTab {
 public:
  /// Makes the list that it carries the `FocusList`, as selecting a row of that list does.
  static const CommandInfo& CommandFocus();

  void Init(UserResultsControl& owner, bool showOk);

  /// The list whose selected row the Play button plays; empty at first.
  const Ref<ScrollList>& FocusList() const { return _focusList; }

  void LoadResults(const Ref<UserIcon>& user) override;
  void SetMessage(const Ref<TextResource>& text) override;
  void StopPlayback() override;
  bool HandleCommand(const CommandInfo& command) override;
  void Purge() override;

 protected:
  void DeleteResults() override;

 private:
  void CreateCompareList();
  /// Replaces the rows under a record's node by its items. False when those are not on the device.
  bool LoadNode(const Ref<ScrollListTreeItem>& node);
  void OnSelection(const Ref<ScrollList>& list);
  void Play();
  void BeginCompare();
  void EndCompare();

  Ref<Button> _btnPlay;
  Ref<Button> _btnCompare;
  Ref<ScrollList> _compareList;
  Ref<ScrollList> _focusList;
  Ref<Text> _txtCompare;
  /// The node of the record that the others are compared with, while there is one.
  Ref<ScrollListItem> _compareItem;
  Ref<PlaybackManager> _playbackManager;
  Ref<VisualFactory> _visualFactory;
};

}  // namespace Quendry
