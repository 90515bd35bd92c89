#pragma once

#include "data/tree/results.h"

namespace Quendry {

/// One row of a results list. Its summary can be read at once; its record is loaded on demand.
class QueryResult : public Object {
 public:
  using QueryHandler = Results::QueryHandler;

  virtual std::string Activity() const = 0;
  virtual std::string Category() const = 0;
  /// An instant, in local time or in UTC: show it with `ToLocalTime`.
  virtual DateTime Date() const = 0;
  /// In percent.
  virtual double Score() const = 0;
  virtual std::optional<std::string> ScoreAlt() const = 0;
  virtual std::optional<bool> Complete() const = 0;

  /// Starts loading the record, unless it is loaded or loading. A failure is logged, and leaves the
  /// row neither loading nor loaded.
  virtual void Load() = 0;
  virtual bool IsLoading() const { return false; }
  virtual bool IsLoaded() const = 0;
  /// None until the row is loaded.
  virtual Ref<Results> Result() const = 0;

  /// Loads the record and waits for it. Gives none when that fails.
  RoutineOf<Ref<Results>> LoadResult();

  /// Starts the printed report.
  void Print();
  /// Opens the teacher's dialog for the record; without a main window it prints.
  void View();

  /// Deletes the record where it is stored. The row itself does not change.
  virtual void Delete() = 0;
};

}  // namespace Quendry
