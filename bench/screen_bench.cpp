// Full redraws of the program's screens at rest, without a display: the engine's drawing alone,
// as live_app measures it in a real window, but repeatable enough to profile and to compare.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/shell/content/story_resources.h"
#include "app/shell/screens/toc_button.h"
#include "app/shell/window/vesk_commands.h"
#include "data/sample_run.h"
#include "engine/render/renderer.h"
#include "reports/results/lists/user_results.h"
#include "support/vesk_app.h"
#include "userdialogs/avatar/guest_avatar.h"
#include "userdialogs/login/login.h"

namespace Testing {
namespace {

constexpr int StoredRuns = 2000;
/// More than the processor's caches hold.
constexpr size_t EvictedBytes = 64 << 20;

void ToLogin(TestApp& app) {
  app.Start<VeskWindow>();
  app.WaitFor<Login>();
}

void ToGuestAvatars(TestApp& app) {
  ToLogin(app);
  app.Click("Guest");
  app.WaitFor<GuestAvatar>();
}

/// Signs the student in, past the login dialog.
Ref<UserIcon> SignedIn(TestApp& app) {
  const VeskWindow& window = app.Start<VeskWindow>();
  for (const Ref<View>& view : window.ReversedViews()) {
    if (view->IsModal()) view->Purge();
  }
  return app.SignIn("Ann");
}

void ToTitlePage(TestApp& app) {
  SignedIn(app);
  app.Send(VeskCommands::LoadBook(StoryResources::Stories().at(0)));
  app.Settle();
}

void ToPartTitlePage(TestApp& app) {
  ToTitlePage(app);
  if (const auto part = app.Find<TocButton>()) app.Send(part->Command());
  app.WaitFor([&] { return !app.Find<TocButton>(); });
  app.Settle();
}

void ToReadingPage(TestApp& app) {
  ToPartTitlePage(app);
  app.Send(VeskCommands::LoadPage(VeskPage::StoryRead));
  app.Settle();
}

void ToShelf(TestApp& app) {
  ToTitlePage(app);
  app.Send(VeskCommands::LoadPage(VeskPage::Intro));
  app.Settle();
}

void ToResultsList(TestApp& app) {
  StoreManyRuns(SignedIn(app), StoredRuns);
  app.Show<UserResults>();
  app.Settle();
}

/// The screen that `open` leads to, drawn whole at the size of the benchmark's arguments.
void FullRedraw(benchmark::State& state, const std::function<void(TestApp&)>& open) {
  TestApp app(notStarted);
  open(app);
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  app.Resize(width, height);
  app.Settle();

  Engine::Renderer renderer;
  std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  const Engine::FrameBuffer target{pixels.data(), width, height,
                                   width * static_cast<int>(sizeof(std::uint32_t)), false};
  renderer.Draw(app.GetScene(), target);
  // In the program a whole frame comes after other work, rarely straight after another, so the
  // processor's caches are refilled with something else in between.
  std::vector<std::uint32_t> other(EvictedBytes / sizeof(std::uint32_t));
  std::vector<double> times;
  for (auto _ : state) {
    state.PauseTiming();
    for (std::uint32_t& word : other) ++word;
    benchmark::DoNotOptimize(other.data());
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    renderer.Draw(app.GetScene(), target);
    benchmark::DoNotOptimize(pixels.data());
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::ranges::sort(times);
  // In milliseconds; on a busy machine steadier than the mean.
  state.counters["median"] = times[times.size() / 2];
  state.SetLabel(width == 1368 ? "budget 3 ms" : "budget 6 ms");
}

void AtBothSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Args({1368, 768})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(FullRedraw, Login, ToLogin)->Apply(AtBothSizes);
BENCHMARK_CAPTURE(FullRedraw, GuestAvatars, ToGuestAvatars)->Apply(AtBothSizes);
BENCHMARK_CAPTURE(FullRedraw, TitlePage, ToTitlePage)->Apply(AtBothSizes);
BENCHMARK_CAPTURE(FullRedraw, PartTitlePage, ToPartTitlePage)->Apply(AtBothSizes);
BENCHMARK_CAPTURE(FullRedraw, ReadingPage, ToReadingPage)->Apply(AtBothSizes);
BENCHMARK_CAPTURE(FullRedraw, Shelf, ToShelf)->Apply(AtBothSizes);
BENCHMARK_CAPTURE(FullRedraw, ResultsList, ToResultsList)->Apply(AtBothSizes);

}  // namespace
}  // namespace Testing
