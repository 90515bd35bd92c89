/*
 * Provides what result tabs share: a tree list, a column of buttons, a sort box, playback and
 * deletion. Init creates the controls, lays them out and then makes the list; subclasses fill the
 * list and place the delete buttons. HandleCommand acts only for the selected tab. Deletion takes
 * two rounds of the same command: the button's press opens a prompt, and the prompt's answer
 * removes the selected row with all below it.
 */
#include "reports/results/lists/results_tab.h"

#include "controls/lists/scroll_list.h"
#include "controls/lists/scroll_list_tree_item.h"
#include "controls/options/check_box.h"
#include "controls/options/tab_control.h"
#include "data/store/xml_data_repository.h"
#include "frame/window/window.h"
#include "reports/results/lists/results_tree.h"
#include "reports/results/lists/user_results.h"
#include "reports/results/lists/user_results_control.h"
#include "reports/results/results_button.h"
#include "resources/languages/system_language.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

constexpr double SortBoxGap = 10;
constexpr int SortBoxZ = 1000;
/// How far the OK button reaches below the list.
constexpr double OkOverhang = 25;

}  // namespace

// Made on first use and shared by all tabs, so a tab must check that it is selected before acting
// on it.
const CommandInfo& ResultsTab::CommandDelete() {
  static const CommandInfo command = CommandInfo::New();
  return command;
}

Ref<Results> ResultsTab::RecordOf(const Ref<ScrollListItem>& row) {
  // Null without a row; callers take null to mean that no record is selected.
  return row ? row->Info().AsObject<Results>() : nullptr;
}

void ResultsTab::Init(UserResultsControl& owner, bool showOk) {
  TabView::Init(*owner.Tabs());
  SetDefaultFontColor(Colors::Black);
  _ownerControl = &owner;

  _deleteButton = CreateButton(Teacher::Delete(), Teacher::HelpText::DeleteHelp());
  // The subcommand carries its button, which tells the two delete buttons apart. The reference is
  // weak because the button itself holds the command.
  _deleteButton->SetCommand(CommandDelete().SubCommand(Weak(_deleteButton)));
  _deleteAllButton = CreateButton(Teacher::DeleteAll(), Teacher::HelpText::DeleteAllHelp());
  _deleteAllButton->SetCommand(CommandDelete().SubCommand(Weak(_deleteAllButton)));
  _okButton = MakeResultsButton(*this, Teacher::Ok(), nullptr);
  _okButton->SetVisible(showOk);
  _sortByDateButton = Make<CheckBox>(static_cast<View&>(*this), Teacher::SortByDate());
  // Needs the buttons and the check box for their sizes, and must run before the list is made from
  // _viewBounds.
  LayOut();

  _treeList = Make<ScrollList>(*this, _viewBounds.Width, _viewBounds.Height);
  _treeList->SetLocation(_viewBounds.Location());
  _treeList->SetWantsSelection(true);
  _treeList->SetWantsTreeSelection(true);
}

void ResultsTab::LayOut() {
  _viewBounds = ClientBounds().InflateRect(-Gap);
  _viewBounds.Width -= _deleteButton->Width() + Gap;
  _viewBounds.Height -= _sortByDateButton->Height();
  _buttonBounds = {_viewBounds.Right() + Gap, _viewBounds.Y, _okButton->Width(),
                   _viewBounds.Height};
  _sortByDateButton->Place(_viewBounds.Right() - _sortByDateButton->Width() - Gap,
                           _viewBounds.Bottom() + SortBoxGap, SortBoxZ);
  // Placed by its lower edge: with a column bottom of 400 and a height of 30, it starts at 395 and
  // ends at 425.
  _okButton->Place(_buttonBounds.X, _buttonBounds.Bottom() + OkOverhang - _okButton->Height());
}

Ref<Button> ResultsTab::CreateButton(const Ref<TextResource>& text,
                                     const Ref<TextResource>& helpText) {
  const Ref<Button> button = MakeResultsButton(*this, text, helpText);
  // Stays inactive until a suitable row is selected. The OK button is made without this method, so
  // it is not switched off.
  button->SetActive(false);
  return button;
}

void ResultsTab::PlaceButtons(Button& first, Button& second, double y) const {
  first.Place(_buttonBounds.X, y);
  second.Place(_buttonBounds.X, y + first.Height() + Gap);
}

Ref<TabButton> ResultsTab::GetTabButton() const {
  for (const Ref<TabButton>& tab : GetTabControl()->GetTabs()) {
    if (tab->GetTabView() == this) return tab;
  }
  return nullptr;
}

void ResultsTab::SetMessage(const Ref<TextResource>& text) {
  _treeList->Clear();
  // The message is itself a row of the list, but carries no record.
  Make<ScrollListItem>(*_treeList, text);
  _deleteButton->SetActive(false);
  _deleteAllButton->SetActive(false);
  _sortByDateButton->SetActive(false);
}

bool ResultsTab::OnOk() {
  StopPlayback();
  QueueCommand(UserResultsControl::OkCommand());
  return true;
}

bool ResultsTab::HandleCommand(const CommandInfo& command) {
  const Ref<TabButton> tab = GetTabButton();
  if (!tab || !tab->IsSelected()) return false;

  if (command == CommandDelete()) {
    // A button in the command means a press, which only asks. Without one, it is the answer to the
    // prompt, and the deletion goes ahead.
    if (const auto button = command.Info().As<Weak<Button>>()) {
      ShowDeletePrompt(/*all=*/*button == _deleteAllButton);
    } else {
      DeleteResults();
    }
  } else if (command == _okButton->Command()) {
    OnOk();
  } else if (command == Results::PlayResults() && _ownerControl->GetUserResults()->IsActive()) {
    // Under another dialog, the button was that dialog's.
    StopPlayback();
    _player.Play(*this, command);
  } else if (command == _sortByDateButton->SelectionCommand()) {
    OnSortByDateChange(_sortByDateButton->Selected());
  } else {
    return false;
  }
  return true;
}

std::string ResultsTab::GetSelectedText() const {
  const Ref<ScrollListItem> row = _treeList->SelectedItem();
  return row ? row->Display() : "";
}

void ResultsTab::ShowDeletePrompt(bool all) {
  // Playback moves the selection, and the answer must apply to the row that was asked about.
  StopPlayback();
  ResultsTree::AskToDelete(*GetWindow(), all, GetSelectedText(), CommandDelete());
}

void ResultsTab::DeleteResults() {
  const Ref<ScrollListItem> selected = _treeList->SelectedItem();
  if (!selected) return;

  // The selected row is included, so the same loop deletes a single record or a whole group. Rows
  // without a record are passed over.
  for (const Ref<ScrollListItem>& row : ResultsTree::WithDescendants(selected)) {
    if (const Ref<Results> record = RecordOf(row)) XmlDataRepository::Delete(*record);
  }
  // The rows go only after the stored records, as the loop reads the records from them.
  ResultsTree::Remove(selected);
  if (_treeList->Count() == 0) OnDeleteLastResult();
}

void ResultsTab::OnDeleteLastResult() {
  SetMessage(Teacher::NoResults());
}

}  // namespace Quendry
