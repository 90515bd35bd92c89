#include <benchmark/benchmark.h>

#include "base/paths.h"
#include "data/sample_run.h"
#include "data/store/results_index.h"
#include "support/test_app.h"

namespace Testing {
namespace {

constexpr int kStoredRuns = 2000;

Ref<UserIcon> StudentWithManyRuns(TestApp& app) {
  const Ref<UserIcon> student = app.SignIn("Ann");
  const Ref<Results> first = SampleRun(student, "Story 0", {true});
  first->Save(true);
  const auto folder = Paths::Data() / "Users/Ann/Results";
  ResultsIndex index(student);
  for (int run = 1; run < kStoredRuns; ++run) {
    const auto record = SampleRun(student, "Story " + std::to_string(run % 8), {true, false});
    record->SetId(std::string(28, 'a') + std::to_string(1000 + run));
    record->SetStartTime(record->StartTime().AddDays(-run));
    index.Put(*record);
    std::filesystem::copy_file(folder / (first->Id() + ".xml"), folder / (record->Id() + ".xml"));
  }
  index.SaveLog();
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
