#pragma once

#include "data/queries/query_result.h"

namespace Quendry {

/// A row over a record of the device's store, or over any record in memory.
class LocalQueryResult : public QueryResult {
 public:
  /// Calls `handler` at once with the user's general records, newest first.
  static void Query(const std::string& plexaId, const Ref<UserIcon>& user, const QueryParms& parms,
                    const QueryHandler& handler);

  void Init(Ref<Results> record) { _result = std::move(record); }

  std::string Activity() const override { return _result->Activity(); }
  std::string Category() const override { return _result->Category(); }
  DateTime Date() const override { return _result->StartTime().WithKind(DateTimeKind::Local); }
  double Score() const override { return _result->Score(); }
  std::optional<std::string> ScoreAlt() const override { return _result->ScoreAlt(); }
  std::optional<bool> Complete() const override { return _result->Complete(); }

  /// Has ended when it returns.
  void Load() override;
  bool IsLoaded() const override { return !_result->IsSummary(); }
  Ref<Results> Result() const override { return IsLoaded() ? _result : nullptr; }
  void Delete() override;

 private:
  Ref<Results> _result;
};

}  // namespace Quendry
