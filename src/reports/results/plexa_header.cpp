/*
 * Fills a results header from a server row in two stages. What the row itself carries is shown at
 * once, while the product title and the student name come from two queries, one after the other,
 * and are added as each answer arrives. Late answers go through one method that ignores them once
 * the header is destroyed and otherwise fits the lines again.
 */
#include "reports/results/plexa_header.h"

#include "frame/window/window.h"
#include "plexa/auth.h"
#include "plexa/protocol/record_queries.h"
#include "plexa/records/plexa_result_software.h"
#include "plexa/records/plexa_result_student.h"
#include "resources/languages/system_language.h"
#include "ui/look_and_feel.h"
#include "ui/text/font_def.h"
#include "ui/text/text.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

Ref<TextResource> ProblemsLabel() {
  // A theme's label counts only if it has text; otherwise the standard label is used.
  const Ref<TextResource> themed = LookAndFeel::Reports::HeaderProblems();
  return themed && !themed->Text().empty() ? themed : Teacher::HeaderProblems();
}

}  // namespace

void PlexaHeader::Init(View& view, double width) {
  HeaderPanel::Init(view, width, FontDef::AvenirMedium18(), /*withProblems=*/true);
}

void PlexaHeader::SetResultData(const Ref<Auth>& auth, const PlexaResult& row) {
  using namespace SummaryTexts;
  Window::RunCoroutine(DetailLookup(auth, row));

  // The date is marked as UTC before it is converted. At an offset of +1 hour, 23:30 becomes 00:30
  // of the next day, so the date line and the time line must both use the converted value.
  const DateTime start = row.date.WithKind(DateTimeKind::Utc).ToLocalTime();
  SetText(*_activity, Activity(row.activity, row.category));
  SetText(*_problems, Labelled(ProblemsLabel(), std::to_string(row.problems)));
  SetText(*_timeTaken, TotalTimeLine(row.time_taken));
  // An alternative score replaces the percentage altogether.
  SetText(*_score, Labelled(Teacher::HeaderScore(), row.score_alt.value_or(Percent(row.score))));
  SetText(*_date, DateLine(start));
  SetText(*_time, TimeLine(start));
  FitLines();
}

// Both parameters are copies, because the routine goes on after its caller has returned and
// references could then dangle.
Routine PlexaHeader::DetailLookup(Ref<Auth> auth, PlexaResult row) {
  const auto products = co_await FetchRows<PlexaResultSoftware>(
      auth->Teacher(), {"GetSoftware", "s", {row.software_id}});
  if (const auto product = products.Last()) ShowDetail(*_title, product->title);

  const auto students = co_await FetchRows<PlexaResultStudent>(
      auth->Student(row.student_id), {"GetStudent", "s", {row.student_id}});
  if (const auto student = students.Last()) {
    ShowDetail(*_user, SummaryTexts::Labelled(Teacher::HeaderUser(), student->username));
  }
}

void PlexaHeader::ShowDetail(Text& line, const std::string& value) {
  // The header may have been destroyed while the query was under way.
  if (Destroyed()) return;
  SetText(line, value);
  FitLines();
}

}  // namespace Quendry
