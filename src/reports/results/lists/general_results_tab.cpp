/*
 * Fills a tree list with a user's general results and offers to view, print or delete them.
 * LoadResults fetches and sorts the records, finds a node for each and adds a row whose visual
 * comes from a callback. Selection changes lead to UpdateButtons, which matches the buttons to the
 * selected row. Changing the sort order simply loads everything again, and commands not handled
 * here go on to the base class.
 */
#include "reports/results/lists/general_results_tab.h"

#include <algorithm>
#include <optional>

#include "controls/button.h"
#include "controls/lists/scroll_list.h"
#include "controls/lists/scroll_list_tree_item.h"
#include "controls/options/check_box.h"
#include "data/store/xml_data_repository.h"
#include "engine/system/locale.h"
#include "frame/window/window.h"
#include "reports/results/lists/results_tree.h"
#include "reports/results/lists/user_results.h"
#include "reports/results/lists/user_results_control.h"
#include "reports/results/report/print_results.h"
#include "reports/results/summary_texts.h"
#include "resources/languages/system_language.h"
#include "ui/text/text.h"
#include "ui/widgets/stack_panel.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

constexpr double ColumnSpacing = 5;
constexpr double DateWidth = 250;
constexpr double ScoreWidth = 150;

/// Newest first, and unless `byDate` within each activity and category.
void Sort(std::vector<Ref<Results>>& records, bool byDate) {
  struct Keyed {
    std::string activity;
    std::string date;
    Ref<Results> record;
  };
  // Each key is made once, not at each comparison.
  std::vector<Keyed> keyed;
  keyed.reserve(records.size());
  for (Ref<Results>& record : records) {
    // Braces evaluate from left to right, so both keys are read before the record is moved out.
    // The slots in `records` stay moved-from until the last loop refills them.
    keyed.push_back({record->GetSortString(), record->GetSortDateString(), std::move(record)});
  }
  std::ranges::stable_sort(keyed, [byDate](const Keyed& a, const Keyed& b) {
    // By date, the first comparison counts as equal and the date alone decides. Dates are compared
    // as plain text, so the sort string must order as the dates do; equal keys keep their earlier
    // order.
    const int order = byDate ? 0 : Engine::Locale::Compare(a.activity, b.activity);
    return order != 0 ? order < 0 : a.date > b.date;
  });
  for (size_t index = 0; index < keyed.size(); ++index) {
    records[index] = std::move(keyed[index].record);
  }
}

std::string LineUnderDate(const Results& record) {
  std::string line;
  // An empty part is left out along with its dash, so a record without a category does not show
  // two separators in a row.
  for (const std::string& part : {record.Activity(), record.Category()}) {
    if (!part.empty()) line += part + " - ";
  }
  return line + ResultGroup::ShortTimeString(record.StartTime()) + " - " + record.GetScoreString();
}

}  // namespace

void GeneralResultsTab::Init(UserResultsControl& owner, bool showOk) {
  ResultsTab::Init(owner, showOk);
  _btnView = CreateButton(Teacher::View(), Teacher::HelpText::ViewHelp());
  _btnPrint = CreateButton(Teacher::Print(), Teacher::HelpText::PrintHelp());
  PlaceButtons(*_btnView, *_btnPrint, _buttonBounds.Y);
  // Placed upwards from the OK button, with room for two buttons and a gap after each. With equal
  // heights, the second button ends one gap above OK.
  PlaceButtons(*_deleteButton, *_deleteAllButton,
               _okButton->Y() - 2 * (_deleteButton->Height() + Gap));
  // A double click on a row thus acts as the View button.
  _treeList->SetDoubleClickHandler(_btnView);
}

void GeneralResultsTab::LoadResults(const Ref<UserIcon>& user) {
  auto records = XmlDataRepository::GetResults(user, SearchCriteria::GeneralResults());
  if (records.empty()) {
    SetMessage(Teacher::NoResults());
    return;
  }

  const bool sortByDate = _sortByDateButton->Selected();
  Sort(records, sortByDate);
  _treeList->Clear();
  ResultsTree::NodeFinder nodes(*_treeList, sortByDate);
  // Every row shows a line in the list's font, so the first tells how high the others will be.
  std::optional<double> visualHeight;
  for (const Ref<Results>& record : records) {
    const Ref<ScrollListItem> row =
        AddRow(*nodes.NodeOf(*record), record, sortByDate, visualHeight.value_or(0));
    // The first row is created with height 0 and has its visual made at once to be measured. Later
    // rows receive that height and need no visual yet.
    if (!visualHeight) {
      row->MakeVisual();
      visualHeight = row->Visual()->Height();
    }
  }
  // An earlier load without records may have switched the box off through SetMessage.
  _sortByDateButton->SetActive(true);
  _treeList->Expand();
  _treeList->EnsureItemVisible(0);
}

Ref<ScrollListItem> GeneralResultsTab::AddRow(ScrollListTreeItem& node, const Ref<Results>& record,
                                              bool sortByDate, double visualHeight) {
  // The tab holds the list and its rows, so a strong reference back to the tab would form a cycle.
  // The record is held strongly, as the callback may run long after loading.
  const auto makeVisual = [tab = Weak(this), record, sortByDate] {
    return tab->GetScoreHeader(*record, /*withDate=*/!sortByDate);
  };
  // GetSelectedText returns this text, which the delete prompt then shows.
  std::string display = sortByDate ? ResultGroup::ShortTimeString(record->StartTime())
                                   : record->GetDateString(/*withTime=*/true);
  return Make<ScrollListItem>(node, makeVisual, visualHeight, std::move(display), record);
}

Ref<NativeSprite> GeneralResultsTab::GetScoreHeader(const Results& record, bool withDate) {
  const auto createText = [this](const std::string& text) {
    return ScrollListItem::CreateVisual(*_treeList, Make<TextResource>(text));
  };
  if (!withDate) return createText(LineUnderDate(record));

  const auto columns = Make<StackPanel>(*this, StackDirection::Horizontal, ColumnSpacing);
  const auto addColumn = [&](const std::string& text, double width, TextJustify justify) {
    const Ref<Text> column = createText(text);
    column->SetMaxWidth(width, justify);
    columns->Add(column);
  };
  addColumn(record.GetDateString(/*withTime=*/true), DateWidth, TextJustify::Left);
  addColumn(record.GetScoreString(), ScoreWidth, TextJustify::Center);
  // Incomplete records get only the date and score columns.
  if (record.Complete()) {
    addColumn(SummaryTexts::Completion(record.Complete()), ScoreWidth, TextJustify::Center);
  }
  return columns;
}

void GeneralResultsTab::SetMessage(const Ref<TextResource>& text) {
  ResultsTab::SetMessage(text);
  // The base class switches off the delete buttons and the sort box, but knows nothing of View and
  // Print.
  UpdateButtons();
}

void GeneralResultsTab::UpdateButtons() {
  const Ref<ScrollListItem> row = _treeList->SelectedItem();
  // False without a selection and for rows that hold no record, such as a message. Deleting one
  // needs a record, deleting all needs a grouping node.
  const bool isRecord = static_cast<bool>(RecordOf(row));
  _btnView->SetActive(isRecord);
  _btnPrint->SetActive(isRecord);
  _deleteButton->SetActive(isRecord);
  _deleteAllButton->SetActive(ResultsTree::IsGroupingNode(row));
}

void GeneralResultsTab::OnSortByDateChange(bool /*sortByDate*/) {
  // The argument is not needed, since LoadResults reads the check box itself.
  LoadResults(_ownerControl->GetUserResults()->User());
}

bool GeneralResultsTab::HandleCommand(const CommandInfo& command) {
  // May be null. View and Print then do nothing, yet still count as handled.
  const Ref<Results> record = RecordOf(_treeList->SelectedItem());
  if (command == _btnView->Command()) {
    if (record) GetWindow()->ViewResults(record, /*teacher=*/true, {}, nullptr, {}, nullptr);
  } else if (command == _btnPrint->Command()) {
    if (record) Make<PrintResults>(record);
  } else if (command == _treeList->SelectionCommand()) {
    UpdateButtons();
  } else {
    return ResultsTab::HandleCommand(command);
  }
  return true;
}

}  // namespace Quendry
