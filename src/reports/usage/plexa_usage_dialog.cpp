/*
 * Fills the usage browser with rows that coroutines fetch from Plexa. `Init` starts a routine that
 * gathers the students and then the years, and each later choice of a year or month starts
 * another, whose result goes back through the base class's Show methods. One handle holds the
 * current request. The students come before the years because the names gathered then label the
 * rows of every month. Printing draws the same graph on a landscape PDF page.
 */
#include "reports/usage/plexa_usage_dialog.h"

#include "controls/gel_button.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "plexa/auth.h"
#include "plexa/protocol/record_queries.h"
#include "plexa/records/plexa_result_student.h"
#include "plexa/records/plexa_usage_data.h"
#include "reports/print/pdf_print.h"
#include "reports/usage/graph_surfaces.h"
#include "resources/languages/system_language.h"
#include "ui/elements/placement_utils.h"
#include "ui/text/text.h"

namespace Quendry {
namespace {

constexpr double PrintFromMiddle = 30;
constexpr char SharedMark[] = "*";

}  // namespace

void PlexaUsageDialog::Init(Window& window, Ref<Auth> auth) {
  UsageBrowser::Init(window);
  _auth = std::move(auth);
  DeleteButton()->SetActive(false);
  _print = Make<GelButton>(*this, GelColor::Yellow, ButtonStyle::PillMini,
                           SystemLanguage::Teacher::Print_());
  // Print ends 30 left of the middle and the delete button begins 20 right of it, so a longer
  // label grows outwards and the two do not meet.
  _print->Place(ClientBounds().Center().X - PrintFromMiddle - _print->Width(), DeleteButton()->Y(),
                ButtonZ);
  Request(Startup());
}

void PlexaUsageDialog::Request(Routine request) {
  _request.Stop();
  _request = Window::RunCoroutine(std::move(request));
}

void PlexaUsageDialog::Purge() {
  // Stopped before the base class purges, since the routine would go on to fill its lists and
  // texts.
  _request.Stop();
  UsageBrowser::Purge();
}

Routine PlexaUsageDialog::Startup() {
  const auto own = co_await FetchRows<PlexaResultStudent>(_auth->Teacher(),
                                                          {"GetStudents", "s", {_auth->user_id}});
  for (const auto& student : own.Rows) AddStudent(student->student_id, student->username, "");

  if (!_auth->email.empty()) {
    const auto shared = co_await FetchRows<PlexaResultStudent>(
        _auth->Teacher(), {"GetSharedStudents", "s", {_auth->email}});
    // A failure is logged and no more: the rows that did arrive are added, and the years are still
    // fetched.
    if (shared.Failure) Error::WriteLine(*shared.Failure);
    for (const auto& student : shared.Rows) {
      AddStudent(student->student_id, student->username, SharedMark);
    }
  }

  std::vector<int> years;
  const auto keep = [&](const std::vector<int>& delivered) { years = delivered; };
  if (!co_await PlexaUsageData::GetUsageYears(_auth, keep)) years.clear();
  // This leads on to `LoadMonths`, which stops and replaces the very request that is running here,
  // so it has to stay the last step.
  ShowYears(years);
}

void PlexaUsageDialog::AddStudent(const std::string& studentId, const std::string& name,
                                  const std::string& mark) {
  // Tries the name with and without the mark, so that namesakes differ by more than the star. With
  // "Anna" and "Anna2" taken, a shared Anna becomes "Anna3*".
  std::string form = name;
  for (int number = 2; _usedNames.contains(form) || _usedNames.contains(form + mark); ++number) {
    form = name + std::to_string(number);
  }
  _usedNames.insert(form + mark);
  _studentLookup[studentId] = form + mark;
}

std::string PlexaUsageDialog::GetStudentName(const std::string& studentId) const {
  const auto found = _studentLookup.find(studentId);
  return studentId.empty() || found == _studentLookup.end() ? "" : found->second;
}

void PlexaUsageDialog::LoadMonths(int year) {
  Request(FetchMonths(year));
}

Routine PlexaUsageDialog::FetchMonths(int year) {
  std::vector<int> months;
  const auto keep = [&](int, const std::vector<int>& delivered) { months = delivered; };
  // On failure, whatever was delivered is dropped. The empty list then ends in the text for no
  // results.
  if (!co_await PlexaUsageData::GetUsageMonths(_auth, year, keep)) months.clear();
  ShowMonths(months);
}

void PlexaUsageDialog::LoadMonth(Usage::YearMonth month) {
  Request(FetchMonth(month));
}

Routine PlexaUsageDialog::FetchMonth(Usage::YearMonth month) {
  std::vector<PlexaUsageData> rows;
  const auto keep = [&](int, int, const std::vector<PlexaUsageData>& data) { rows = data; };
  if (!co_await PlexaUsageData::GetUsageData(_auth, month.Year, month.Month, keep)) {
    ShowNoResults();
    co_return;
  }

  std::vector<Interval> intervals;
  std::vector<std::string> names;
  std::set<std::string> studentIds;
  for (const PlexaUsageData& row : rows) {
    const std::string name = GetStudentName(row.student_id);
    intervals.push_back({row.day, row.start, row.stop, {name}});
    // The insertion succeeds for the first row of a student, so many rows still give one entry in
    // the list. The guest's empty id stays out of the names and is passed on as a flag.
    if (studentIds.insert(row.student_id).second && !row.student_id.empty()) names.push_back(name);
  }
  ShowMonth(std::move(intervals), studentIds.contains(""), names);
}

void PlexaUsageDialog::DeleteMonth(Usage::YearMonth month) {
  Request(DeleteOnServer(month));
}

Routine PlexaUsageDialog::DeleteOnServer(Usage::YearMonth month) {
  if (co_await PlexaUsageData::DeleteMonth(_auth, month.Year, month.Month, {})) OnMonthDeleted();
}

void PlexaUsageDialog::ShowNoResults() {
  UsageBrowser::ShowNoResults();
  TotalText()->SetColor(Colors::Red);
}

void PlexaUsageDialog::OnPrint() {
  const std::optional<UsageGraph> graph = Graph();
  if (!graph) return;
  PdfPrint job(Title(), PrintMode::Landscape);
  PdfPrintPage page = job.AddPage();
  PdfGraphSurface surface(page);
  graph->Draw(surface);
  UsageGraph::DrawCaptions(surface, PrintCaptions());

  const std::string& axisCaption = graph->AxisCaption()->Text();
  // The captions may leave the page in a smaller size, that of a shrunken heading. Measuring sets
  // the caption size again, and `DrawString` below relies on it.
  const Size size = surface.MeasureText(axisCaption, UsageGraph::CaptionFontSize(surface));
  // The text is turned by a quarter, so its width is what has to be centred along the height of
  // the page.
  page.DrawString(axisCaption, AxisCaptionX, RectUtils::Centered(size.Width, page.Height()), -90);
  job.Print();
}

bool PlexaUsageDialog::HandleCommand(const CommandInfo& command) {
  if (command != _print->Command()) return UsageBrowser::HandleCommand(command);
  OnPrint();
  return true;
}

}  // namespace Quendry
