#include <benchmark/benchmark.h>

#include "data/sample_run.h"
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

}  // namespace
}  // namespace Testing
