/*
 * Prints a report of one record, whether it comes from the device or from the server. Both kinds
 * are wrapped as a query result and take the same path: load the record, build the heading, fetch
 * the product's icon, draw the pages and launch the print. The work runs as a coroutine, and the
 * finish command is queued at its end for whoever waits.
 */
#include "reports/results/report/print_results.h"

#include "base/log.h"
#include "data/queries/local_query_result.h"
#include "data/queries/plexa_query_result.h"
#include "engine/image/image_codec.h"
#include "frame/window/window.h"
#include "plexa/auth.h"
#include "plexa/protocol/record_queries.h"
#include "plexa/records/plexa_result_software.h"
#include "plexa/storage/s3.h"
#include "reports/results/report/report_body.h"
#include "reports/results/summary_texts.h"
#include "resources/text_resource.h"

namespace Quendry {
namespace {

std::string ScoreText(const Results& record) {
  if (record.ScoreAlt()) return *record.ScoreAlt();
  // A record with neither a partial nor a total value gets an empty score instead of a percentage
  // that would mean nothing.
  return record.Partial() > 0 || record.Total() > 0 ? SummaryTexts::Percent(record.Score()) : "";
}

// The icon stays null here, as it has to be fetched, and is filled in by the caller.
ReportHeading HeadingOf(const QueryResult& row, const Results& record) {
  const DateTime start = row.Date().ToLocalTime();
  return {.Title = record.ProgramTitle(),
          .Activity = SummaryTexts::Activity(row.Activity(), row.Category()),
          .User = UserIcon::NameOf(record.User()),
          .Date = SummaryTexts::DateLine(start),
          .Time = SummaryTexts::TimeLine(start),
          .TimeTaken = SummaryTexts::TimeTakenLine(record),
          .Score = ScoreText(record),
          .Completed = SummaryTexts::Completion(row.Complete()),
          .Icon = nullptr};
}

/// Null without a session, for a product without an icon, and after any failure.
RoutineOf<std::shared_ptr<Engine::Texture>> FetchIcon(std::string programTitle) {
  const Ref<Auth> session = Window::PlexaAuth();
  if (!session) co_return nullptr;
  const auto products = co_await FetchRows<PlexaResultSoftware>(
      session->Teacher(), {"GetSoftwareIconByTitle", "s", {programTitle}});
  const auto product = products.Last();
  if (!product || product->s3_icon.empty()) co_return nullptr;

  std::string bytes;
  // The object may arrive in several pieces, which are joined here. The buffer is captured by
  // reference, which holds because this routine waits for the transfer before it leaves.
  const auto append = [&bytes](const S3ObjectRequest&, std::optional<std::string_view> data, int) {
    if (data) bytes += *data;
  };
  if (!co_await S3::GetObject(S3::PublicBucket, product->s3_icon, append)) co_return nullptr;
  co_return Engine::DecodeImage(bytes);
}

}  // namespace

void PrintResults::Init(const Ref<Results>& record, CommandInfo finish) {
  // The record is also passed as the fallback, to be printed as it is when loading yields nothing.
  Window::RunCoroutine(LoadResults(Make<LocalQueryResult>(record), record, std::move(finish)));
}

void PrintResults::Init(const Ref<QueryResult>& row, CommandInfo finish) {
  Window::RunCoroutine(LoadResults(row, nullptr, std::move(finish)));
}

void PrintResults::Init(const PlexaResult& row, CommandInfo finish) {
  Init(Ref<QueryResult>(Make<PlexaQueryResult>(row)), std::move(finish));
}

Routine PrintResults::LoadResults(Ref<QueryResult> row, Ref<Results> summary, CommandInfo finish) {
  try {
    Ref<Results> record = co_await row->LoadResult();
    // For a query row there is no fallback, so if nothing was loaded no report is printed.
    if (!record) record = summary;
    if (record) {
      ReportHeading heading = HeadingOf(*row, *record);
      // Printing waits for the icon, but a null one does not prevent it.
      heading.Icon = co_await FetchIcon(record->ProgramTitle());
      Print(*record, heading);
    }
  } catch (...) {
    // Whoever waits for the report goes on without it.
    LogException(std::current_exception());
  }
  // Placed after the handler, so the command is queued after success, after a failure and when
  // there was no record, provided that the main window still exists.
  if (const Ref<Window> window = Window::MainWindow()) window->QueueCommand(finish);
}

void PrintResults::Print(const Results& record, const ReportHeading& heading) {
  _print = Make<PdfPrint>(Make<TextResource>(heading.Title), PrintMode::Portrait);
  ReportPages pages(*_print, heading);
  ReportBody(pages).Draw(record);
  // Launched last, when the whole body has been drawn.
  _print->Launch();
}

}  // namespace Quendry
