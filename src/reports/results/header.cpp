/*
 * Turns a record into the lines of the header panel. Init builds the empty lines and must come
 * before SetResultData, which loads the record if needed, fills the lines and then has the panel
 * fitted to them.
 */
#include "reports/results/header.h"

#include "data/tree/results.h"
#include "frame/window/window.h"
#include "resources/languages/system_language.h"
#include "ui/text/font_def.h"
#include "ui/text/text.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

/// Records hold the program's English title, which is shown in translation.
std::string TitleLine(const Results& record) {
  const std::string title = record.DisplayTitle().value_or(record.ProgramTitle());
  const Ref<Window> window = Window::MainWindow();
  const Ref<TextResource> program = window ? window->ProgramTitle() : nullptr;
  // Without a main window, or when the record's title is not that of the running program, the
  // title is shown as recorded.
  return program && program->NativeText() == title ? program->Text() : title;
}

std::string ScoreLine(const Results& record) {
  if (record.ScoreAlt()) return *record.ScoreAlt();
  // Partial 0 out of a total of 10 still counts as having points, so a score of zero is shown as a
  // percentage, not as completion.
  const bool hasPoints = record.Partial() != 0 || record.Total() != 0;
  if (!hasPoints || record.Problems() == 0) return SummaryTexts::Completion(record.Complete());
  return SummaryTexts::Labelled(Teacher::HeaderScore(), SummaryTexts::Percent(record.Score()));
}

}  // namespace

void Header::Init(View& view, double width) {
  HeaderPanel::Init(view, width, FontDef::AvenirHeavy18(), /*withProblems=*/false);
}

void Header::SetResultData(Ref<Results> record) {
  using namespace SummaryTexts;
  _results = std::move(record);
  if (_results->IsSummary()) _results->Load();

  SetText(*_title, TitleLine(*_results));
  SetText(*_activity, Activity(_results->Activity(), _results->Category()));
  SetText(*_user, Labelled(Teacher::HeaderUser(), UserIcon::NameOf(_results->User())));
  SetText(*_timeTaken, TimeTakenLine(*_results));
  SetText(*_score, ScoreLine(*_results));
  SetText(*_date, DateLine(_results->StartTime()));
  SetText(*_time, TimeLine(_results->StartTime()));
  // Comes last, since only the filled lines show how far they wrap.
  FitLines();
}

}  // namespace Quendry
