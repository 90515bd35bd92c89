#pragma once

#include "plexa/protocol/plexa_row.h"
#include "plexa/protocol/query_channel.h"

// Row queries whose rows are read as records. An unreadable row is logged and not delivered, and
// makes the query a failed one.
namespace Quendry {

/// The server's word for a reply without rows.
inline constexpr char SuccessLine[] = "Success";
/// The error of a query that failed for a reason that went only to the log.
inline constexpr char UnexplainedFailure[] = "Exception: the query failed";

template <class T>
using RecordCallback = std::function<void(const RecordOf<T>& record, const OptionalText& error)>;

/// Delivers as `RunQuery` does. A "Success" line arrives as (none, none), like the end mark.
template <class T>
QueryRoutine QueryRecords(QueryChannel channel, ServerCall call, RecordCallback<T> result) {
  bool readable = true;
  const ReplyCallback read = [&](const OptionalText& row, const OptionalText& error) {
    if (!row || *row == SuccessLine) {
      Notify(result, RecordOf<T>(), error);
    } else if (const RecordOf<T> record = ReadRecord<T>(*row)) {
      Notify(result, record, std::nullopt);
    } else {
      readable = false;
    }
  };
  const bool answered = co_await RunQuery(std::move(channel), std::move(call), read);
  co_return (answered && readable);
}

/// Delivers records and errors but no end mark, so one that finds nothing never calls back. With a
/// prefix, errors are also logged behind it.
template <class T>
QueryRoutine LookUpRecords(QueryChannel channel, ServerCall call, RecordCallback<T> result,
                           OptionalText logPrefix = {}) {
  const ReplyCallback log = logPrefix ? LoggingErrors(*logPrefix) : ReplyCallback();
  return QueryRecords<T>(std::move(channel), std::move(call),
                         [log, result](const RecordOf<T>& record, const OptionalText& error) {
                           Notify(log, std::nullopt, error);
                           if (record || error) Notify(result, record, error);
                         });
}

/// A whole reply: all its records in order, or why they cannot be relied on.
template <class T>
struct FetchedRows {
  /// Each holds a record. Empty after a failure.
  std::vector<RecordOf<T>> Rows;
  /// The last error. It has not been logged.
  OptionalText Failure;

  bool Succeeded() const { return !Failure; }
  RecordOf<T> Last() const { return Rows.empty() ? RecordOf<T>() : Rows.back(); }
};

/// The simplest way to ask the server something:
///
///     const auto found = co_await FetchRows<PlexaResultStudent>(
///         session->Student(id), {"GetStudent", "s", {id}});
template <class T>
RoutineOf<FetchedRows<T>> FetchRows(QueryChannel channel, ServerCall call) {
  FetchedRows<T> fetched;
  const RecordCallback<T> collect = [&](const RecordOf<T>& record, const OptionalText& error) {
    if (record) fetched.Rows.push_back(record);
    if (error) fetched.Failure = error;
  };
  if (!co_await QueryRecords<T>(std::move(channel), std::move(call), collect)) {
    fetched.Rows.clear();
    if (!fetched.Failure) fetched.Failure = UnexplainedFailure;
  }
  co_return fetched;
}

}  // namespace Quendry
