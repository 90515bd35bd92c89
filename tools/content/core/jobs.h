#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "content/core/source_error.h"

namespace Content {

/// Pieces of work that run side by side, begun in the order they were added.
class Jobs {
 public:
  /// Adds work on behalf of a source; a failure that is no `SourceError` is blamed on `where`.
  /// A running job may add further jobs, which is how one step follows another.
  void Add(SourceLocation where, std::function<void()> work);

  /// Runs until no job is left, printing progress every few seconds. One failure does not stop
  /// the other jobs, so that a run shows every fault. Returns their messages, sorted.
  std::vector<std::string> Run(unsigned threadCount);

 private:
  struct Job {
    SourceLocation where;
    std::function<void()> work;
  };

  void Work();
  void ReportProgressUntilDone();
  bool IsDone() const { return _finished == _added; }

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Job> _waiting;
  size_t _added = 0;
  size_t _finished = 0;
  std::vector<std::string> _errors;
};

/// The number of cores that this process may run on, as the scheduler allows it (a container's
/// or a runner's limit, `taskset`): the pool's natural size. At least 1.
unsigned UsableCoreCount();

}  // namespace Content
