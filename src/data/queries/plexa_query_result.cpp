/*
 * Lists a student's records from the Plexa server and loads or deletes one on demand. `Query`
 * fetches summary rows and reports success to its caller, which can turn to another source. A row
 * starts `Fetch` from `Load`, and the handle and the record it leaves behind tell whether the row
 * is loading or loaded. Each request takes the session anew, as there may be none.
 */
#include "data/queries/plexa_query_result.h"

#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "plexa/auth.h"

namespace Quendry {

// The parameters are taken by value, so the routine has its own copies while it is suspended.
// `user` must not be null.
RoutineOf<bool> PlexaQueryResult::Query(std::string plexaId, Ref<UserIcon> user, QueryParms parms,
                                        QueryHandler handler) {
  const Ref<Auth> auth = Window::PlexaAuth();
  if (!auth) co_return false;
  const auto fetched = co_await FetchRows<PlexaResult>(auth->Student(user->PlexaStudentId()),
                                                       parms.GetSqlQueryFunction(plexaId, *user));
  if (fetched.Failure) {
    Error::WriteLine("UserHistory load error: " + *fetched.Failure);
    co_return false;
  }
  std::vector<Ref<QueryResult>> rows;
  for (const auto& row : fetched.Rows) rows.push_back(Make<PlexaQueryResult>(*row));
  // An empty answer is a success too: the handler gets an empty list and the result is true.
  if (handler) handler(rows);
  co_return true;
}

// None when the server gave no value; otherwise only 1 means complete.
std::optional<bool> PlexaQueryResult::Complete() const {
  if (!_result.complete) return std::nullopt;
  return *_result.complete == 1;
}

void PlexaQueryResult::Load() {
  // After a failed load both are false, so a further call tries again.
  if (_results || IsLoading()) return;
  if (const Ref<Auth> auth = Window::PlexaAuth()) {
    _loading = Window::RunCoroutine(Fetch(auth));
  } else {
    Error::WriteLine("PlexaQueryResult.Load error: not signed in");
  }
}

Routine PlexaQueryResult::Fetch(Ref<Auth> auth) {
  co_await Results::GetPlexaResult(auth, _result, [this](Ref<Results> got) { _results = got; });
}

void PlexaQueryResult::Delete() {
  const std::string errorPrefix = "PlexaQueryResult.Delete error: ";
  if (const Ref<Auth> auth = Window::PlexaAuth()) {
    // `Delete` does not wait for the answer. "ss" has one letter for each of the two values.
    Window::RunCoroutine(RunQuery(auth->Student(_result.student_id),
                                  {"DeleteResult", "ss", {_result.results_id, _result.student_id}},
                                  LoggingErrors(errorPrefix)));
  } else {
    Error::WriteLine(errorPrefix + "not signed in");
  }
}

}  // namespace Quendry
