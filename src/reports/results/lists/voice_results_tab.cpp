/*
 * Lists voice records as tree nodes with a row for each of their items, and lets the user play
 * them or compare one with others. Selecting a row, in the tree or in the comparison list below
 * it, makes that list the focus, which decides what Play plays and which buttons are active. A
 * comparison keeps its record's node marked and shows a copy of it in the second list until the
 * Compare button comes up or a group holding the record is deleted. Rows are filled by one loader,
 * used for the first listing, on expanding, before playing and for the copy.
 */
#include "reports/results/lists/voice_results_tab.h"

#include <algorithm>

#include "controls/effects/playback_manager.h"
#include "controls/lists/scroll_list.h"
#include "controls/lists/scroll_list_tree_item.h"
#include "controls/options/check_box.h"
#include "controls/options/tab_button.h"
#include "data/store/xml_data_repository.h"
#include "data/tree/result_sound.h"
#include "reports/results/lists/results_tree.h"
#include "reports/results/visual_factory.h"
#include "resources/languages/system_language.h"
#include "ui/text/text.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

constexpr double NarrowestVisual = 50;
/// From the top of the comparison's caption to its list, in heights of the caption.
constexpr double CaptionLead = 1.25;

/// A row whose visual holds a button, and so must take the pointer, which that of other rows does
/// not. A tap beside the button still selects the row.
class RecordingRow : public ScrollListItem {
 public:
  void Init(ScrollListTreeItem& node, const Ref<NativeSprite>& visual, Payload recording) {
    ScrollListItem::Init(node, visual, std::move(recording));
    // Once the visual takes the pointer, presses on it have to be handed on to the row by the two
    // handlers, or they would not select it.
    visual->SetIgnoreMouse(false);
    visual->MouseDown.Add(this, &RecordingRow::OnVisualDown);
    visual->MouseUp.Add(this, &RecordingRow::OnVisualUp);
  }

 private:
  void OnVisualDown(NativeElement&, Point mouse, int clicks) { OnMouseDown(mouse, clicks); }
  void OnVisualUp(NativeElement&, Point mouse) { OnMouseUp(mouse); }
};

bool IsRecording(const Ref<ScrollListItem>& row) {
  return row && row->Info().AsObject<ResultSound>();
}

/// The node of the record that a row is or lies in.
Ref<ScrollListItem> RecordNodeOf(const Ref<ScrollListItem>& row) {
  // A tree item stands for itself, and an item's row for its parent. An empty handle is passed
  // through.
  return !row || row.Is<ScrollListTreeItem>() ? row : Ref<ScrollListItem>(row->ParentItem());
}

// A record alone in its group has nothing to be compared with, and a row without a parent counts
// as alone.
bool HasSibling(const ScrollListItem& row) {
  return row.ParentItem() && row.ParentItem()->Children().size() > 1;
}

}  // namespace

const CommandInfo& VoiceResultsTab::CommandFocus() {
  static const CommandInfo command = CommandInfo::New();
  return command;
}

void VoiceResultsTab::Init(UserResultsControl& owner, bool showOk) {
  ResultsTab::Init(owner, showOk);
  _playbackManager = Make<PlaybackManager>(*this);
  _visualFactory = Make<VisualFactory>(this);
  _sortByDateButton->SetVisible(false);
  _sortByDateButton->SetActive(false);

  _btnPlay = CreateButton(Teacher::Play(), Teacher::HelpText::PlayHelp());
  _btnCompare = CreateButton(Teacher::Compare(), Teacher::HelpText::CompareHelp());
  _btnCompare->SetPushButton(true);
  PlaceButtons(*_btnPlay, *_btnCompare, _buttonBounds.Y);
  const double top = _btnCompare->Bounds().Bottom();
  // Shares out the height between Compare and OK. With Compare ending at 200, OK at 600 and
  // buttons 40 high, the first goes to 200 + (600 - 200 - 80 + 24) / 2 = 372.
  PlaceButtons(*_deleteButton, *_deleteAllButton,
               top + (_okButton->Y() - top - 2 * _deleteButton->Height() + Gap) / 2);
  CreateCompareList();
}

void VoiceResultsTab::CreateCompareList() {
  _txtCompare = Make<Text>(*this, TextResource::Space());
  // In a view 624 high from 0 and with a caption 20 high, the list gets (624 - 20 - 24) / 2 = 290
  // and starts at 334. The caption goes to 334 - 25 = 309, and during a comparison the tree is cut
  // to 309 - 24 = 285.
  const double height = (_viewBounds.Height - _txtCompare->Height() - Gap) / 2;
  _compareList = Make<ScrollList>(*this, _viewBounds.Width, height);
  _compareList->SetWantsSelection(true);
  _compareList->Place(_viewBounds.X, _viewBounds.Bottom() - height);
  _txtCompare->Place(_viewBounds.X, _compareList->Y() - CaptionLead * _txtCompare->Height());
  _compareList->SetVisible(false);
  _txtCompare->SetVisible(false);
}

void VoiceResultsTab::LoadResults(const Ref<UserIcon>& user) {
  _treeList->Clear();
  const Ref<TabButton> tab = GetTabButton();
  // Before the page is among the tabs there is no button to show or hide, and the list just stays
  // empty.
  if (!tab) return;

  const auto records = XmlDataRepository::GetResults(user, SearchCriteria::VoiceResults());
  tab->SetVisible(!records.empty());
  for (const Ref<Results>& record : records) {
    const auto group = ResultsTree::GetTreeNode(*_treeList, *record, /*sortByDate=*/false);
    const auto date = Make<TextResource>(record->GetDateString(/*withTime=*/true));
    const auto node = Make<ScrollListTreeItem>(*group, date, record);
    // When the items are not on the device, a placeholder row gives the node something to expand.
    // Expanding it calls the loader again, which then replaces the placeholder.
    if (!LoadNode(node)) Make<ScrollListItem>(*node, Teacher::Loading());
  }
  _treeList->Expand();
  _treeList->EnsureItemVisible(0);
  _btnPlay->SetActive(false);
  _btnCompare->SetActive(false);
}

bool VoiceResultsTab::LoadNode(const Ref<ScrollListTreeItem>& node) {
  const Ref<Results> record = RecordOf(node);
  // Leaves before the node is cleared, so a placeholder stays until there is something to replace
  // it.
  if (!record || !XmlDataRepository::ResultsExist(*record)) return false;
  // A loaded record does not change, and rebuilding its rows would scroll the list.
  if (!record->IsSummary() && !node->Children().empty()) return true;

  node->Clear(/*dispose=*/true);
  if (record->IsSummary()) record->Load();
  // Takes off the indentation of the item's row. At tree level 2 with an indent of 20 that is 4 *
  // 20 = 80, so a view 600 wide leaves 520 for the visual.
  const double taken = (node->TreeLevel() + 2) * ScrollListItem::Indent();
  const double width = std::max(NarrowestVisual, _viewBounds.Width - taken);
  // The row's own colour shows whether it is selected.
  const VisualStyle style{.Font = _visualFactory->Font(), .Background = Colors::Transparent};
  for (const Ref<ResultItem>& item : record->Items()) {
    const Ref<NativeSprite> visual = _visualFactory->GetVisual(item, width, style);
    if (item.Is<ResultSound>()) {
      Make<RecordingRow>(*node, visual, item);
    } else if (visual) {
      // Other items for which the factory gives no visual get no row.
      Make<ScrollListItem>(*node, visual, item);
    }
  }
  return true;
}

void VoiceResultsTab::SetMessage(const Ref<TextResource>& text) {
  ResultsTab::SetMessage(text);
  _btnPlay->SetActive(false);
  _btnCompare->SetActive(false);
}

void VoiceResultsTab::StopPlayback() {
  ResultsTab::StopPlayback();
  // Playback has two sources, the base class's player and the manager, and both must fall silent.
  _playbackManager->Stop();
}

bool VoiceResultsTab::HandleCommand(const CommandInfo& command) {
  if (command == _btnPlay->Command()) {
    Play();
  } else if (command == _btnCompare->Command()) {
    // Runs for either state of the button, so an earlier comparison is gone before a new one
    // begins. Without one it does nothing.
    EndCompare();
    if (_btnCompare->State() == PushState::Down) BeginCompare();
  } else if (command == _treeList->SelectionCommand()) {
    OnSelection(_treeList);
  } else if (command == _compareList->SelectionCommand()) {
    OnSelection(_compareList);
  } else if (command == ScrollListTreeItem::ExpandCommand()) {
    const auto node = command.Info().AsObject<ScrollListTreeItem>();
    // The command is shared by tree nodes in general, so one for a destroyed node or another
    // owner's list is reported as not handled.
    if (!node || node->Destroyed() || node->Owner() != this) return false;
    LoadNode(node);
  } else if (command == CommandFocus()) {
    _focusList = command.Info().AsObject<ScrollList>();
  } else {
    return ResultsTab::HandleCommand(command);
  }
  return true;
}

void VoiceResultsTab::OnSelection(const Ref<ScrollList>& list) {
  const Ref<ScrollListItem> row = list->SelectedItem();
  // Without a selection the focus and the buttons stay as they were.
  if (!row) return;
  _focusList = list;

  const bool isRecord = static_cast<bool>(RecordOf(row));
  const bool playable = isRecord || IsRecording(row);
  // The compared record cannot be deleted while the comparison runs, and rows of the comparison
  // list are only copies.
  const bool deletable = list == _treeList && row != _compareItem;
  _btnPlay->SetActive(playable);
  // Stays active during a comparison whatever is selected, since the same button ends it.
  _btnCompare->SetActive(_compareItem || (playable && HasSibling(*RecordNodeOf(row))));
  _deleteButton->SetActive(deletable && isRecord);
  _deleteAllButton->SetActive(deletable && ResultsTree::IsGroupingNode(row));
}

void VoiceResultsTab::Play() {
  StopPlayback();
  const Ref<ScrollListItem> row = _focusList ? _focusList->SelectedItem() : nullptr;
  if (RecordOf(row)) {
    _btnCompare->SetActive(false);
    _deleteButton->SetActive(false);
    _deleteAllButton->SetActive(false);
    // Fills the node if it still holds only a summary, so that its recordings are there before the
    // manager gets the row.
    LoadNode(row.As<ScrollListTreeItem>());
  }
  _playbackManager->Play(row);
}

void VoiceResultsTab::BeginCompare() {
  const Ref<ScrollListItem> node = RecordNodeOf(_treeList->SelectedItem());
  if (!RecordOf(node)) {
    // The press has already put the button down, so it must come up again when there is no record
    // to compare.
    _btnCompare->SetState(PushState::Up);
    return;
  }

  _compareItem = node;
  _compareItem->SetForeground(Colors::Red);
  _txtCompare->SetValue(Teacher::CompareTo()->ReplaceText("{0}", node->Display()));
  _txtCompare->SetVisible(true);
  _compareList->SetVisible(true);
  _treeList->SetHeight(_txtCompare->Y() - _treeList->Y() - Gap);

  // The record's own node stays in the tree, so a second node with the same text and record goes
  // into the comparison list.
  const auto copy = Make<ScrollListTreeItem>(*_compareList, node->GetText(), node->Info());
  LoadNode(copy);
  copy->Expand();
  _playbackManager->SetComparison(copy);
  // Sets the buttons anew now that the compared node is known, which switches off deleting if that
  // node is the selected one.
  OnSelection(_treeList);
}

void VoiceResultsTab::EndCompare() {
  if (!_compareItem) return;
  StopPlayback();
  // The field is emptied before the selection is handled below, as the buttons' states depend on
  // it.
  std::exchange(_compareItem, nullptr)->SetForeground(std::nullopt);
  _playbackManager->SetComparison(nullptr);
  _compareList->Clear();
  _compareList->SetVisible(false);
  _txtCompare->SetVisible(false);
  _treeList->SetHeight(_viewBounds.Height);
  OnSelection(_treeList);
}

void VoiceResultsTab::DeleteResults() {
  const auto node = _treeList->SelectedItem().As<ScrollListTreeItem>();
  // Deleting a group that contains the compared record would leave the comparison pointing at a
  // removed row, so it ends first.
  if (node && _compareItem && node->ChildrenContains(_compareItem)) {
    _btnCompare->SetState(PushState::Up);
    EndCompare();
  }
  ResultsTab::DeleteResults();
}

void VoiceResultsTab::Purge() {
  if (_playbackManager) _playbackManager->Purge();
  ResultsTab::Purge();
}

}  // namespace Quendry
