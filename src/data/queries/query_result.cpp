/*
 * Chooses where a results list comes from: the Plexa server for a user with a student id, a
 * session and a connection, otherwise the device's store. A server query that fails falls back to
 * the store as well. Loading a row's record works alike for both sources.
 */
#include "data/queries/query_result.h"

#include "data/queries/local_query_result.h"
#include "data/queries/plexa_query_result.h"
#include "engine/system/reachability.h"
#include "frame/window/window.h"

namespace Quendry {
namespace {

bool ListsFromPlexa(const Ref<UserIcon>& user) {
  return user && !user->PlexaStudentId().empty() && Window::PlexaAuth() &&
         Engine::IsInternetReachable();
}

}  // namespace

RoutineOf<Ref<Results>> QueryResult::LoadResult() {
  Load();
  // Waits for the end of loading, not for success; after a failure `Result` gives none. A local
  // row is never loading, so it has nothing to wait for.
  co_await WaitUntil([this] { return !IsLoading(); });
  co_return Result();
}

void Results::Query(const std::string& plexaId, const Ref<UserIcon>& user, const QueryParms& parms,
                    const QueryHandler& handler) {
  if (ListsFromPlexa(user)) {
    Window::RunCoroutine(QueryEnumerator(plexaId, user, parms, handler));
  } else {
    LocalQueryResult::Query(plexaId, user, parms, handler);
  }
}

Routine Results::QueryEnumerator(std::string plexaId, Ref<UserIcon> user, QueryParms parms,
                                 QueryHandler handler) {
  // The check comes first, so a null user does not reach the server query, which dereferences it.
  if (ListsFromPlexa(user) && co_await PlexaQueryResult::Query(plexaId, user, parms, handler)) {
    co_return;
  }
  // The failed query has not called the handler, so it is not called twice.
  LocalQueryResult::Query(plexaId, user, parms, handler);
}

}  // namespace Quendry
