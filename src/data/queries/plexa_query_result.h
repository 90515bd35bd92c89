#pragma once

#include "data/queries/query_result.h"
#include "plexa/records/plexa_result.h"

namespace Quendry {

/// A row over a record on the Plexa server.
class PlexaQueryResult : public QueryResult {
 public:
  /// Calls `handler` with the student's records in the server's order. Gives false, and does not
  /// call it, when there is no session or the query fails.
  static RoutineOf<bool> Query(std::string plexaId, Ref<UserIcon> user, QueryParms parms,
                               QueryHandler handler);

  void Init(PlexaResult row) { _result = std::move(row); }

  std::string Activity() const override { return _result.activity; }
  std::string Category() const override { return _result.category; }
  DateTime Date() const override { return _result.date.WithKind(DateTimeKind::Utc); }
  double Score() const override { return _result.score; }
  std::optional<std::string> ScoreAlt() const override { return _result.score_alt; }
  std::optional<bool> Complete() const override;

  void Load() override;
  bool IsLoading() const override { return _loading.IsRunning(); }
  bool IsLoaded() const override { return _results && !IsLoading(); }
  Ref<Results> Result() const override { return _results; }
  void Delete() override;

 private:
  Routine Fetch(Ref<Auth> auth);

  PlexaResult _result;
  RoutineHandle _loading;
  Ref<Results> _results;
};

}  // namespace Quendry
