#pragma once

#include "reports/results/lists/results_tab.h"

namespace Quendry {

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
  void AddRow(const Ref<Results>& record, bool sortByDate);
  Ref<NativeSprite> GetScoreHeader(const Results& record, bool withDate);
  void UpdateButtons();

  Ref<Button> _btnView;
  Ref<Button> _btnPrint;
};

}  // namespace Quendry
