/*
 * Measures work on one student's 2,000 stored runs: saving a record again, querying the runs and
 * opening the dialog that lists them. The runs are stored before the measured loops begin.
 */
#include <benchmark/benchmark.h>

#include "data/sample_run.h"
#include "reports/results/lists/user_results.h"
#include "support/test_app.h"

namespace Testing {
namespace {

constexpr int kStoredRuns = 2000;

Ref<UserIcon> StudentWithManyRuns(TestApp& app) {
  const Ref<UserIcon> student = app.SignIn("Ann");
  StoreManyRuns(student, kStoredRuns);
  return student;
}

void ResaveAmong2000Runs(benchmark::State& state) {
  TestApp app;
  const auto record = SampleRun(StudentWithManyRuns(app), "Story 3", std::vector<bool>(8, true));
  // The same record is saved each time, so the rounds do not differ in what they save.
  for (auto _ : state) record->Save(true);
  state.SetLabel("budget 10 ms of CPU");
}
BENCHMARK(ResaveAmong2000Runs)->Unit(benchmark::kMillisecond);

void List2000Runs(benchmark::State& state) {
  TestApp app;
  const Ref<UserIcon> student = StudentWithManyRuns(app);
  for (auto _ : state) Results::Query("", student, {}, {});
  state.SetLabel("budget 20 ms");
}
BENCHMARK(List2000Runs)->Unit(benchmark::kMillisecond);

/// The teacher's dialog, from its making to the frame that shows its rows.
void Open2000RunsList(benchmark::State& state) {
  TestApp app;
  // The returned student is not needed; the call is made for the stored runs.
  StudentWithManyRuns(app);
  app.DrawEveryFrame();
  for (auto _ : state) {
    const auto dialog = Make<UserResults>(app.GetWindow());
    app.Step();
    // Closing the dialog, with the frame after it, is not timed, but each round has to start
    // without it.
    state.PauseTiming();
    dialog->Purge();
    app.Step();
    state.ResumeTiming();
  }
  state.SetLabel("budget 300 ms on the real app");
}
BENCHMARK(Open2000RunsList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Testing
