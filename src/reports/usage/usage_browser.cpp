/*
 * Runs a chain of choices: a year leads to its months, a month to its intervals, and a user to the
 * graph. A selection clears what depends on it and calls a Load method. The answer arrives through
 * a Show method, which fills the next list and carries the chain on, whether it comes at once or
 * later. `_current` holds the intervals of the month shown and is empty while an answer is
 * awaited. Lists changed by code have their queued commands withdrawn, and the next step is called
 * directly instead, so that it does not run twice.
 */
#include "reports/usage/usage_browser.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/numbers.h"
#include "controls/dialogs/button_row.h"
#include "controls/dialogs/message_box.h"
#include "controls/options/drop_list.h"
#include "frame/window/window.h"
#include "reports/usage/graph_surfaces.h"
#include "resources/languages/system_language.h"
#include "ui/canvas/canvas_sprite.h"
#include "ui/elements/placement_utils.h"
#include "ui/text/text.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

constexpr Size DialogSize{1000, 750};
constexpr double OkFromRight = 218;
constexpr double OkBottom = 15;
constexpr double SmallButtonDrop = 5;
constexpr double DeleteFromMiddle = 20;
constexpr double Gap = 10;
constexpr double TotalIndent = 15;
constexpr double ListIndent = 20;
constexpr double ListGap = 30;
constexpr double OpenListHeight = 500;
constexpr double YearWidth = 90;
constexpr double MonthWidth = 60;
constexpr double UserWidth = 190;
constexpr int GraphZ = 100;
constexpr int LabelZ = 200;
constexpr int ArrowZ = 1000;

/// Withdraws the commands that filling or changing a list by calls has queued.
void ForgetSelectionCommands(DropList& list) {
  // With a new command in the list, a queued one no longer equals `SelectionCommand()` when it
  // reaches `HandleCommand`.
  list.SetSelectionCommand(CommandInfo::New());
}

bool CanMove(const DropList& list, int steps) {
  const int target = list.Selection() + steps;
  return list.Count() > 0 && target >= 0 && target < list.Count();
}

void Move(DropList& list, int steps) {
  list.SetSelection(list.Selection() + steps);
  ForgetSelectionCommands(list);
}

// A value that is no calendar month gets 31 days instead of being passed on to `DaysInMonth`.
// February 2024 gives 29, month 13 gives 31.
int DaysIn(const std::optional<Usage::YearMonth>& month) {
  constexpr int LongestMonth = 31;
  const bool exists = month && month->Month >= 1 && month->Month <= 12 && month->Year >= 1 &&
                      month->Year <= DateTime::Max().Year();
  return exists ? DateTime::DaysInMonth(month->Year, month->Month) : LongestMonth;
}

Ref<TextResource> TeacherText(std::string text) {
  return Make<TextResource>(LanguageId::SystemLanguage, std::move(text));
}

}  // namespace

std::string UsageBrowser::TimeString(int64_t minutes) {
  // 65 minutes give 65 / 60 = 1 and 65 % 60 = 5, padded to "1:05". Hours run on past a day: 1500
  // minutes are "25:00".
  return fmt::format("{}:{:02}", minutes / 60, minutes % 60);
}

void UsageBrowser::Init(Window& window) {
  const std::string title = window.ProgramTitle()->Text() + " - " + Teacher::Usage_()->Text();
  ModalDialog::Init(window, TeacherText(title), DialogSize.Width, DialogSize.Height);
  SetCloseButton(true);
  // The order matters: the graph is sized by the buttons around it, the lists are placed from the
  // graph, and the arrows depend on the lists.
  AddButtons();
  AddGraph();
  AddLists();
  ShowArrows();
}

void UsageBrowser::AddButtons() {
  const Rect& client = ClientBounds();
  _ok = ButtonRow::MakeOk(*this);
  _ok->Place(client.Right() - OkFromRight, client.Bottom() - OkBottom - _ok->Height(), ButtonZ);
  _delete = Make<GelButton>(*this, GelColor::Red, ButtonStyle::PillMini, Teacher::Delete());
  _delete->Place(client.Center().X + DeleteFromMiddle, _ok->Y() + SmallButtonDrop, ButtonZ);

  _previous = Make<GelButton>(*this, GelColor::Yellow, ButtonStyle::PillMini, GelArrow::Left);
  _previous->Place(client.X + Gap, client.Center().Y - _previous->Height() / 2, ArrowZ);
  _next = Make<GelButton>(*this, GelColor::Yellow, ButtonStyle::PillMini, GelArrow::Right);
  _next->Place(client.Right() - _next->Width() - Gap, client.Center().Y - _next->Height() / 4,
               ArrowZ);
}

void UsageBrowser::AddGraph() {
  const Rect& client = ClientBounds();
  // Takes the room between the two arrows and above the OK button, less a gap at either end.
  _draw = Make<CanvasSprite>(*this, _next->X() - _previous->Bounds().Right() - 2 * Gap,
                             _ok->Y() - client.Y - 2 * Gap, Colors::White);
  PlacementUtils::PlaceXCentered(*_draw, client, client.Y + Gap, GraphZ);
  const Rect graph = _draw->Bounds();

  const auto days = Make<Text>(*this, Teacher::Days(), nullptr, Colors::Black);
  PlacementUtils::PlaceXCentered(*days, graph, graph.Bottom() - days->Height() - Gap, LabelZ);
  _hours = Make<Text>(*this, Teacher::Hours(), nullptr, Colors::Black);
  _hours->SetRotatePivot(BoundsJustify::TopLeft);
  _hours->SetRotate(-90);
  _hours->Place(graph.X, graph.Center().Y, LabelZ);
  _total = Make<Text>(*this, Teacher::TotalTime(), nullptr, Colors::Gray);
  _total->Place(graph.X + TotalIndent, days->Y(), LabelZ);
}

void UsageBrowser::AddLists() {
  _year = AddList(Teacher::Year(), _draw->X() + ListIndent, YearWidth);
  _month = AddList(Teacher::Month(), _year->Bounds().Right() + ListGap, MonthWidth);
  _user = AddList(Teacher::UserText(), _month->Bounds().Right() + ListGap, UserWidth);
}

Ref<DropList> UsageBrowser::AddList(const Ref<TextResource>& caption, double x, double width) {
  const auto label = Make<Text>(*this, caption, nullptr, Colors::Black);
  label->Place(x, _draw->Y() + ListIndent, LabelZ);
  const auto list = Make<DropList>(*this, width, OpenListHeight);
  list->PlaceWithCaption(label);
  return list;
}

std::optional<Usage::YearMonth> UsageBrowser::SelectedMonth() const {
  const std::optional<int> year = ParseInt(_year->SelectionText());
  const std::optional<int> month = ParseInt(_month->SelectionText());
  // A list without a number selected, such as the months before they are loaded, means that there
  // is no month to load or delete.
  if (!year || !month) return std::nullopt;
  return Usage::YearMonth{*year, *month};
}

void UsageBrowser::ShowYears(const std::vector<int>& years) {
  for (const int year : years) _year->Add(year);
  ForgetSelectionCommands(*_year);
  OnYearSelect();
}

void UsageBrowser::OnYearSelect(Landing landing) {
  // Kept in a member because `ShowMonths`, which needs it, may be called long after this method
  // has returned.
  _landing = landing;
  // Emptied before `ClearGraph`, which sets the arrows from this list, and before `LoadMonths`,
  // which may fill it again before it returns.
  _month->Clear();
  ClearGraph();
  if (const std::optional<int> year = ParseInt(_year->SelectionText())) {
    LoadMonths(*year);
  } else {
    ShowNoResults();
  }
}

void UsageBrowser::ShowMonths(const std::vector<int>& months) {
  for (const int month : months) _month->Add(fmt::format("{:02}", month));
  // Stepping on into a newer year leaves the selection at the start, while other ways into a year
  // go to its latest month. The check for an empty list keeps the index from becoming -1.
  if (!months.empty() && _landing == Landing::LastMonth) _month->SetSelection(_month->Count() - 1);
  ForgetSelectionCommands(*_month);
  OnMonthSelect();
}

void UsageBrowser::OnMonthSelect() {
  // Has to come before `LoadMonth`, which may call `ShowMonth` before it returns. Clearing
  // afterwards would wipe out the answer.
  ClearGraph();
  if (const std::optional<Usage::YearMonth> month = SelectedMonth()) {
    LoadMonth(*month);
  } else {
    ShowNoResults();
  }
}

void UsageBrowser::ShowMonth(std::vector<Interval> intervals, bool hasGuest,
                             const std::vector<std::string>& names) {
  _current = std::move(intervals);
  // The entry for everybody needs at least two users, and the guest counts as one: a single name
  // with a guest gives 1 + 1 = 2.
  if (names.size() + (hasGuest ? 1 : 0) > 1) _user->Add(Teacher::AllInList()->Text());
  if (hasGuest) _user->Add(Teacher::GuestInList()->Text());
  for (const std::string& name : names) _user->Add(name);
  ForgetSelectionCommands(*_user);
  OnUserSelect();
}

void UsageBrowser::OnUserSelect() {
  const std::optional<UsageGraph> graph = Graph();
  // Without a loaded month the canvas stays as `ClearGraph` left it.
  if (!graph) return;
  _draw->Clear(Colors::White);
  CanvasGraphSurface surface(*_draw);
  graph->Draw(surface);
  // The longest day decides between minutes and hours, so the caption can change from one user to
  // the next.
  _hours->SetValue(graph->AxisCaption());
  _total->SetValue(
      TeacherText(Teacher::TotalTime()->Text() + " " + TimeString(graph->TotalMinutes())));
}

std::optional<UsageGraph> UsageBrowser::Graph() const {
  if (!_current) return std::nullopt;
  const std::string choice = _user->SelectionText();
  const bool everybody = choice == Teacher::AllInList()->Text();
  // The lists are read by their shown text, so the guest's entry is turned back into the empty
  // name that the intervals use.
  const std::string name = choice == Teacher::GuestInList()->Text() ? "" : choice;

  UsageGraph graph(DaysIn(SelectedMonth()));
  for (const Interval& interval : *_current) {
    // An interval is added once however many users it names: 30 minutes shared by two add 30 to
    // the graph of everybody, and 30 to that of either user.
    if (everybody || std::ranges::count(interval.Users, name) > 0) {
      graph.Add(interval.Day, interval.Start, interval.Stop);
    }
  }
  return graph;
}

UsageGraph::Captions UsageBrowser::PrintCaptions() const {
  // Both captions are read from what the dialog shows, so the total fits the graph once
  // `OnUserSelect` has written it.
  std::string heading = Title()->Text();
  for (const Ref<DropList>& list : {_year, _month, _user}) {
    heading += fmt::format("     {}: {}", list->Label()->ToString(), list->SelectionText());
  }
  return {heading, _total->ToString()};
}

void UsageBrowser::ClearGraph() {
  // From here until the next `ShowMonth`, `Graph()` returns none, and so nothing is drawn or
  // printed.
  _current.reset();
  _user->Clear();
  _draw->Clear(Colors::White);
  _total->SetValue(Teacher::TotalTime());
  // Choosing a year and choosing a month both pass through here, so the arrows follow either list.
  ShowArrows();
}

void UsageBrowser::ShowNoResults() {
  _total->SetValue(Teacher::NoResults());
}

// The years run from the newest to the oldest, against the months.

void UsageBrowser::ShowArrows() {
  _previous->SetVisible(CanMove(*_month, -1) || CanMove(*_year, 1));
  _next->SetVisible(CanMove(*_month, 1) || CanMove(*_year, -1));
}

void UsageBrowser::Step(int direction) {
  if (CanMove(*_month, direction)) {
    Move(*_month, direction);
    OnMonthSelect();
  } else if (CanMove(*_year, -direction)) {
    // Reached when the months end in that direction. With 2024 at index 0 and 2023 at index 1,
    // going back from the first month of 2024 moves this list by +1, and the landing picks the
    // last month of 2023.
    Move(*_year, -direction);
    OnYearSelect(direction > 0 ? Landing::FirstMonth : Landing::LastMonth);
  }
}

void UsageBrowser::OnDelete(bool confirmed) {
  // A deletion passes through here twice. The button's own command carries no bool and opens the
  // question; the confirming answer is the same command with `true`, and the month is then read
  // afresh from the lists.
  const std::optional<Usage::YearMonth> month = SelectedMonth();
  if (!month) return;
  if (confirmed) {
    DeleteMonth(*month);
    return;
  }
  const std::string name = _year->SelectionText() + "-" + _month->SelectionText();
  Make<MessageBox>(*GetWindow(), Teacher::Warning(),
                   Teacher::AreYouSureYouWantToDelete()->ReplaceText("[User]", name),
                   _delete->Command().SubCommand(true), CommandInfo::New(),
                   MessageBox::Wording::YesNo);
}

void UsageBrowser::OnMonthDeleted() {
  // The list still holds the deleted month, so a count of 1 means that the year has none left and
  // goes too. Otherwise the year stays selected and its months are loaded again.
  if (_month->Count() == 1) {
    _year->Remove(_year->SelectionData());
    ForgetSelectionCommands(*_year);
  }
  OnYearSelect();
}

bool UsageBrowser::HandleCommand(const CommandInfo& command) {
  if (command == _ok->Command()) {
    Close();
  } else if (command == _year->SelectionCommand()) {
    OnYearSelect();
  } else if (command == _month->SelectionCommand()) {
    OnMonthSelect();
  } else if (command == _user->SelectionCommand()) {
    OnUserSelect();
  } else if (command == _delete->Command()) {
    OnDelete(command.Info().As<bool>().value_or(false));
  } else if (command == _previous->Command()) {
    Step(-1);
  } else if (command == _next->Command()) {
    Step(1);
  } else {
    return ModalDialog::HandleCommand(command);
  }
  return true;
}

}  // namespace Quendry
