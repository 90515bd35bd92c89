#pragma once

#include "reports/results/lists/results_tab.h"

namespace Quendry {

class ScrollListTreeItem;

/// The scored records, by activity and category or by date, to view, print and delete.
class GeneralResultsTab : public ResultsTab {
 public:
  void Init(UserResultsControl& owner, bool showOk);

  void LoadResults(const Ref<UserIcon>& user) override;
  void SetMessage(const Ref<TextResource>& text) override;
  bool HandleCommand(const CommandInfo& command) override;

 protected:
  void OnSortByDateChange(bool sortByDate) override;

 private:
  /// The row's visual is made once it comes near the view.
  Ref<ScrollListItem> AddRow(ScrollListTreeItem& node, const Ref<Results>& record, bool sortByDate,
                             double visualHeight);
  Ref<NativeSprite> GetScoreHeader(const Results& record, bool withDate);
  void UpdateButtons();

  Ref<Button> _btnView;
  Ref<Button> _btnPrint;
};

}  // namespace Quendry
