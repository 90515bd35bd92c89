/*
 * Runs queued jobs on a pool of threads while the calling thread prints progress. One mutex guards
 * the queue, the counters and the errors, and one condition variable tells of new work and of the
 * end. The end is reached when as many jobs have finished as were added, so an empty queue alone
 * does not stop a worker: a job still running may add more.
 */
#include "content/core/jobs.h"

#include <fmt/core.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <utility>

namespace Content {
namespace {

constexpr std::chrono::seconds ProgressInterval(5);

/// The message of the work's failure, if it fails.
std::optional<std::string> Attempt(const std::function<void()>& work, const SourceLocation& where) {
  try {
    work();
    return std::nullopt;
  } catch (const SourceError& error) {
    return error.what();
  } catch (const std::exception& error) {
    return SourceError(where, error.what()).what();
  }
}

}  // namespace

void Jobs::Add(SourceLocation where, std::function<void()> work) {
  const std::lock_guard lock(_mutex);
  _waiting.push_back({std::move(where), std::move(work)});
  ++_added;
  // The progress reporter waits on the same variable, so waking just one thread might wake it
  // instead of a worker.
  _changed.notify_all();
}

std::vector<std::string> Jobs::Run(unsigned threadCount) {
  std::vector<std::thread> workers;
  for (unsigned i = 0; i < std::max(threadCount, 1U); ++i) workers.emplace_back(&Jobs::Work, this);
  ReportProgressUntilDone();
  for (std::thread& worker : workers) worker.join();

  // The workers are joined, so no lock is needed. Messages come in the order jobs happen to end;
  // sorting fixes it and brings equal ones together for unique.
  std::sort(_errors.begin(), _errors.end());
  _errors.erase(std::unique(_errors.begin(), _errors.end()), _errors.end());
  return std::exchange(_errors, {});
}

void Jobs::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return !_waiting.empty() || IsDone(); });
    if (_waiting.empty()) return;
    const Job job = std::move(_waiting.front());
    _waiting.pop_front();

    // The job runs unlocked, both to let others run and because it may call Add, which takes this
    // mutex.
    lock.unlock();
    std::optional<std::string> error = Attempt(job.work, job.where);
    lock.lock();

    if (error) _errors.push_back(std::move(*error));
    // Counted only after the job has returned, when the jobs it added are already in `_added`; the
    // two counts cannot meet too early.
    ++_finished;
    if (IsDone()) _changed.notify_all();
  }
}

unsigned UsableCoreCount() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  // Fails only on machines with more cores than the set can name; then all of them count.
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
    return std::max(std::thread::hardware_concurrency(), 1U);
  }
  return static_cast<unsigned>(std::max(CPU_COUNT(&allowed), 1));
}

void Jobs::ReportProgressUntilDone() {
  std::unique_lock lock(_mutex);
  // False means that the interval passed with work left.
  while (!_changed.wait_for(lock, ProgressInterval, [this] { return IsDone(); })) {
    fmt::print("-- content: {} of {} jobs done\n", _finished, _added);
    std::fflush(stdout);
  }
}

}  // namespace Content
