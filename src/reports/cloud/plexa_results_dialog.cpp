/*
 * Shows a user's records of one product as a tree and lets the teacher view, print or delete them.
 * Init builds the buttons and the list, then starts a query whose answer reaches Display. From
 * there the tree's selection is the shared state: a result row carries its record, GetResult reads
 * it back, and UpdateButtons sets which buttons act on it. Presses arrive in HandleCommand, where
 * a deletion passes twice, first to ask and then to act.
 */
#include "reports/cloud/plexa_results_dialog.h"

#include "controls/lists/scroll_list.h"
#include "controls/lists/scroll_list_tree_item.h"
#include "data/queries/query_result.h"
#include "engine/system/locale.h"
#include "frame/window/window.h"
#include "reports/results/lists/results_tree.h"
#include "reports/results/summary_texts.h"
#include "resources/languages/system_language.h"
#include "ui/text/text.h"
#include "ui/widgets/stack_panel.h"
#include "users/user_icon.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

constexpr Size DialogSize{1000, 750};
constexpr double Margin = 24;
constexpr double ExtraBottomMargin = 15;
constexpr double ButtonGap = 30;
constexpr double DateWidth = 288;
constexpr int ButtonZ = 100;

// Gives null both for no row and for a row without a record, such as the line that SetMessage
// adds, so callers need one test.
Ref<QueryResult> RecordOf(const Ref<ScrollListItem>& row) {
  return row ? row->Info().AsObject<QueryResult>() : nullptr;
}

}  // namespace

const CommandInfo& PlexaResultsDialog::CommandDelete() {
  static const CommandInfo command = CommandInfo::New();
  return command;
}

void PlexaResultsDialog::Init(Window& window, Ref<UserIcon> user, std::string softwareId) {
  // The title is read from the user before the pointer is moved into _user below.
  const std::string title = user->ToString() + " - " + Teacher::Results()->Text();
  ModalDialog::Init(window, Make<TextResource>(LanguageId::SystemLanguage, title), DialogSize.Width,
                    DialogSize.Height);
  SetCloseButton(true);
  _user = std::move(user);
  _softwareId = std::move(softwareId);

  namespace Help = Teacher::HelpText;
  _delete = CreateButton(Teacher::Delete(), GelColor::Red, Help::DeleteHelp());
  _deleteAll = CreateButton(Teacher::DeleteAll(), GelColor::Red, Help::DeleteAllHelp());
  for (const Ref<Button>& button : {_delete, _deleteAll}) {
    // Both buttons send CommandDelete and differ only in the button they carry. The reference is
    // weak because a button that held itself through its own command would never be freed.
    button->SetCommand(CommandDelete().SubCommand(Weak(button)));
  }
  _btnView = CreateButton(Teacher::View(), GelColor::Blue, Help::ViewHelp());
  _btnPrint = CreateButton(Teacher::Print(), GelColor::Blue, Help::PrintHelp());
  _btnOk = CreateButton(Teacher::Ok(), GelColor::Green, nullptr);
  // LayOut takes its column width from the Delete button, and LoadResults clears the list that
  // LayOut creates, so this order must stay.
  LayOut();
  LoadResults();
}

Ref<Button> PlexaResultsDialog::CreateButton(const Ref<TextResource>& text, GelColor color,
                                             const Ref<TextResource>& help) {
  const auto button = Make<GelButton>(*this, color, ButtonStyle::PillMini, text);
  button->SetRolloverHelp(help);
  return button;
}

void PlexaResultsDialog::LayOut() {
  Rect area = ClientBounds().InflateRect(-Margin);
  // Leaves a column for the buttons. In a client area of 1000 by 750 at the origin, with a Delete
  // button 150 wide, the list gets 952 - 174 = 778 and the buttons run from 24 + 778 + 24 = 826 to
  // 976, one margin from the edge.
  area.Width -= _delete->Width() + Margin;
  area.Height -= ExtraBottomMargin;
  _treeList = Make<ScrollList>(*this, area.Width, area.Height);
  _treeList->SetLocation(area.Location());
  _treeList->SetDoubleClickHandler(_btnView);
  _treeList->SetWantsTreeSelection(true);

  const double x = area.Right() + Margin;
  _btnView->Place(x, area.Y + ButtonGap, ButtonZ);
  _btnPrint->Place(x, _btnView->Bounds().Bottom() + ButtonGap, ButtonZ);
  _delete->Place(x, _btnPrint->Bounds().Bottom() + 2 * ButtonGap, ButtonZ);
  _deleteAll->Place(x, _delete->Bounds().Bottom() + ButtonGap, ButtonZ);
  _btnOk->Place(x, area.Bottom() - _btnOk->Height(), ButtonZ);
}

void PlexaResultsDialog::LoadResults(const std::string& softwareId, const Ref<UserIcon>& user) {
  // The earlier query is stopped before the list is cleared, so a late answer cannot add its rows
  // to the new ones.
  _query.Stop();
  _treeList->Clear();
  UpdateButtons();
  // The query holds the dialog weakly: an answer that comes after the dialog is gone is dropped.
  const auto display = [self = Weak(this)](const std::vector<Ref<QueryResult>>& records) {
    if (const Ref<PlexaResultsDialog> dialog = self.Live()) dialog->Display(records);
  };
  _query = Window::RunCoroutine(Results::QueryEnumerator(softwareId, user, {}, display));
}

void PlexaResultsDialog::Display(const std::vector<Ref<QueryResult>>& records) {
  if (records.empty()) {
    SetMessage(Teacher::NoResults());
    return;
  }
  for (const Ref<QueryResult>& record : records) {
    const auto node =
        ResultsTree::GetActivityNode(*_treeList, record->Activity(), record->Category());
    const auto row = Make<ScrollListItem>(*node, GetScoreHeader(*record), record);
    // This text is what GetSelectedText hands to the delete prompt; what the row shows is the
    // header made above.
    row->SetDisplay(Engine::Locale::ShortDate(record->Date().ToLocalTime()));
  }
  _treeList->EnsureItemVisible(0);
  _treeList->Expand();
}

Ref<NativeSprite> PlexaResultsDialog::GetScoreHeader(const QueryResult& record) {
  const auto createText = [this](std::string text) {
    return ScrollListItem::CreateVisual(*_treeList, Make<TextResource>(std::move(text)));
  };
  const Ref<Text> date = createText(Engine::Locale::DateAndTime(record.Date().ToLocalTime()));
  date->SetMaxWidth(DateWidth, TextJustify::Left);
  const auto columns = Make<StackPanel>(*this, StackDirection::Horizontal);
  columns->Add(date);
  columns->Add(createText(SummaryTexts::Percent(record.Score())));
  return columns;
}

void PlexaResultsDialog::SetMessage(const Ref<TextResource>& text) {
  _treeList->Clear();
  Make<ScrollListItem>(*_treeList, text);
  UpdateButtons();
}

void PlexaResultsDialog::UpdateButtons() {
  const bool isRecord = static_cast<bool>(GetResult());
  for (const Ref<Button>& button : {_btnView, _btnPrint, _delete}) button->SetActive(isRecord);
  _deleteAll->SetActive(ResultsTree::IsGroupingNode(_treeList->SelectedItem()));
}

Ref<QueryResult> PlexaResultsDialog::GetResult() const {
  return RecordOf(_treeList->SelectedItem());
}

std::string PlexaResultsDialog::GetSelectedText() const {
  const Ref<ScrollListItem> row = _treeList->SelectedItem();
  return row ? row->Display() : "";
}

void PlexaResultsDialog::ViewResults() {
  if (const Ref<QueryResult> record = GetResult()) record->View();
}

void PlexaResultsDialog::PrintResults() {
  if (const Ref<QueryResult> record = GetResult()) record->Print();
}

void PlexaResultsDialog::ShowDeletePrompt(bool all) {
  // Passes CommandDelete without a button, which HandleCommand takes as the go-ahead to call
  // DeleteResult.
  ResultsTree::AskToDelete(*GetWindow(), all, GetSelectedText(), CommandDelete());
}

void PlexaResultsDialog::DeleteResult() {
  const Ref<ScrollListItem> selected = _treeList->SelectedItem();
  // The selection is read anew after the prompt, so it may be empty by now.
  if (!selected) return;
  for (const Ref<ScrollListItem>& row : ResultsTree::WithDescendants(selected)) {
    if (const Ref<QueryResult> record = RecordOf(row)) record->Delete();
  }
  // The rows go last, since the loop reads the records from them.
  ResultsTree::Remove(selected);
  if (_treeList->Count() == 0) SetMessage(Teacher::NoResults());
}

bool PlexaResultsDialog::HandleCommand(const CommandInfo& command) {
  if (command == _btnOk->Command()) {
    Close();
  } else if (command == _btnView->Command()) {
    ViewResults();
  } else if (command == _btnPrint->Command()) {
    PrintResults();
  } else if (command == _treeList->SelectionCommand()) {
    UpdateButtons();
  } else if (command == CommandDelete()) {
    if (const auto button = command.Info().As<Weak<Button>>()) {
      ShowDeletePrompt(/*all=*/*button == _deleteAll);
    } else {
      DeleteResult();
    }
  } else if (command == Results::PlayResults() && IsActive()) {
    // Under another dialog, the button was that dialog's.
    _player.Play(*this, command);
  } else {
    return ModalDialog::HandleCommand(command);
  }
  return true;
}

void PlexaResultsDialog::Purge() {
  // The query and the player are stopped while the dialog is still whole, before the base class
  // does its own part.
  _query.Stop();
  StopPlayback();
  ModalDialog::Purge();
}

}  // namespace Quendry
