/*
 * Runs a modal dialog around one record of results. Both ways of opening it end in a coroutine
 * that waits for the record, creates the buttons, lays out the header and list and lets the visual
 * factory fill the list. Until that point the button and list members are null. Button commands
 * come back through the command handler, which prints, plays a recording, or queues the caller's
 * command and closes the dialog.
 */
#include "reports/results/view_results_dialog.h"

#include "controls/dialogs/button_row.h"
#include "controls/lists/scroll_box.h"
#include "data/queries/local_query_result.h"
#include "frame/scanning/scan_group.h"
#include "frame/window/window.h"
#include "reports/results/header.h"
#include "reports/results/report/print_results.h"
#include "reports/results/results_button.h"
#include "reports/results/visual_factory.h"
#include "resources/languages/system_language.h"
#include "ui/elements/placement_utils.h"
#include "ui/look_and_feel.h"
#include "ui/text/text.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;
namespace Student = SystemLanguage::User;

constexpr Size DialogSize{960, 700};

}  // namespace

void ViewResultsDialog::Init(Window& window, const Ref<Results>& record, bool forTeacher,
                             Ref<VisualFactory> visualFactory, CommandInfo okCommand,
                             Ref<TextResource> okCaption, CommandInfo cancelCommand,
                             Ref<TextResource> cancelCaption) {
  // Kept first, so that LoadRecord still has this record if the query result yields none.
  _results = record;
  Init(window, Ref<QueryResult>(Make<LocalQueryResult>(record)), forTeacher,
       std::move(visualFactory), std::move(okCommand), std::move(okCaption),
       std::move(cancelCommand), std::move(cancelCaption));
}

void ViewResultsDialog::Init(Window& window, const Ref<QueryResult>& row, bool forTeacher,
                             Ref<VisualFactory> visualFactory, CommandInfo okCommand,
                             Ref<TextResource> okCaption, CommandInfo cancelCommand,
                             Ref<TextResource> cancelCaption) {
  ModalDialog::Init(window, forTeacher ? Teacher::Results() : Student::Results(), DialogSize.Width,
                    DialogSize.Height);
  // Set before the coroutine starts, because ShowResults uses the factory without a check.
  _visualFactory = visualFactory ? std::move(visualFactory) : Make<VisualFactory>(this);
  // Has to come before the moves below, which may empty both values. A cancel command without a
  // caption does not take the close button away.
  SetCloseButton(!okCommand && !cancelCaption);
  _onOk = std::move(okCommand);
  _onCancel = std::move(cancelCommand);
  _okCaption = std::move(okCaption);
  _cancelCaption = std::move(cancelCaption);
  Window::RunCoroutine(LoadRecord(row, forTeacher));
}

// Takes the row by value, so that the coroutine's own reference keeps it alive during the wait.
Routine ViewResultsDialog::LoadRecord(Ref<QueryResult> row, bool forTeacher) {
  Ref<Text> waiting;
  if (!row->IsLoaded()) {
    waiting = Make<Text>(*this, Teacher::Loading());
    PlacementUtils::PlaceCentered(*waiting, ClientBounds());
  }
  // A null result leaves `_results` as Init set it.
  if (const Ref<Results> loaded = co_await row->LoadResult()) _results = loaded;
  // The dialog may have been closed during the wait, and then no elements may be added to it.
  if (Destroyed()) co_return;
  // Without a record no OK or Cancel button is made, so the close button is turned on even if Init
  // had turned it off.
  if (!_results) {
    SetCloseButton(true);
    co_return;
  }

  if (waiting) waiting->Purge();
  // Changes the shared record itself, before the header and the visuals are built from it.
  if (!_results->User()) _results->SetUser(GetWindow()->User());
  // These three steps depend on their order: LayOut places the buttons made here, and creates the
  // list that ShowResults fills.
  CreateButtons(forTeacher);
  LayOut();
  ShowResults(*_results);
}

Ref<Button> ViewResultsDialog::CreateButton(const Ref<TextResource>& text,
                                            const Ref<TextResource>& helpText) {
  return MakeResultsButton(*this, text, helpText);
}

void ViewResultsDialog::CreateButtons(bool forTeacher) {
  _btnPrint = forTeacher ? CreateButton(Teacher::Print(), Teacher::HelpText::PrintHelp())
                         : CreateButton(Student::Print());
  _btnPrint->SetActive(_allowPrinting);
  if (!_okCaption) _okCaption = forTeacher ? Teacher::Ok() : Student::Ok();
  _btnOk = CreateButton(_okCaption);
  if (!_cancelCaption) _cancelCaption = forTeacher ? Teacher::Cancel() : Student::Cancel();
  if (_onCancel) _btnCancel = CreateButton(_cancelCaption);

  // Only a student's dialog registers its buttons for scanning, in the order OK, Print and, if
  // there is one, Cancel.
  if (forTeacher) return;
  Scanning()->Add(_btnOk);
  Scanning()->Add(_btnPrint);
  if (_btnCancel) Scanning()->Add(_btnCancel);
}

void ViewResultsDialog::LayOut() {
  const double padding = LookAndFeel::Reports::GetPadding();
  const Rect area = ClientBounds().InflateRect(-padding);
  ButtonRow::PlaceRight({_btnPrint, _btnOk}, area, {.Gap = padding});
  ButtonRow::PlaceLeft({_btnCancel}, area, {});

  const auto header = Make<Header>(*this, area.Width);
  header->SetResultData(_results);
  header->SetLocation(area.Location());

  // The list fills what is left between header and buttons, so the OK button must already be
  // placed. With a padding of 20, an area starting at 20 and a header 100 high, `top` is 140; an
  // OK button at 620 then leaves a height of 620 - 20 - 140 = 460.
  const double top = area.Y + header->Height() + padding;
  _lstResults = Make<ScrollBox>(*this, Size(area.Width, _btnOk->Y() - padding - top),
                                /*scrollHorizontal=*/false, /*scrollVertical=*/true);
  _lstResults->Place(area.X, top);
}

// Needs the list that LayOut creates. The record is not stored, so the header and printing stay
// with `_results`.
void ViewResultsDialog::ShowResults(Results& record) {
  _lstResults->Clear();
  // The factory places each visual at the current content height, so without this reset new items
  // would start below the space of the old ones.
  _lstResults->Content()->SetHeight(0);
  _visualFactory->Set(&record, *_lstResults);
}

void ViewResultsDialog::PrintResults() {
  // The namespace is spelled out because the bare name means this method here.
  Make<Quendry::PrintResults>(_results);
}

// Works before and after loading: the flag is kept for CreateButtons, and an existing button
// changes at once.
void ViewResultsDialog::SetAllowPrinting(bool allow) {
  _allowPrinting = allow;
  if (_btnPrint) _btnPrint->SetActive(allow);
}

void ViewResultsDialog::Close() {
  QueueCommand(_finishCommand);
  StopPlayback();
  ModalDialog::Close();
}

bool ViewResultsDialog::HandleCommand(const CommandInfo& command) {
  // The null check matters because buttons are missing until the record has loaded, and Cancel may
  // never exist.
  const auto isFrom = [&command](const Ref<Button>& button) {
    return button && command == button->Command();
  };
  if (isFrom(_btnPrint)) {
    PrintResults();
  } else if (isFrom(_btnOk) || isFrom(_btnCancel)) {
    // Queued before Close, which queues the finish command, so the button's own command comes
    // first.
    QueueCommand(isFrom(_btnOk) ? _onOk : _onCancel);
    Close();
  } else if (command == Results::PlayResults()) {
    // The whole command is passed on because it carries the recording to play.
    _player.Play(*this, command);
  } else {
    return ModalDialog::HandleCommand(command);
  }
  return true;
}

}  // namespace Quendry
