/*
 * Times single frames while one screen replaces another with an effect. The loop steps the app
 * frame by frame, and whenever the effect has ended it swaps in a new screen and starts the effect
 * again with the clock stopped. The figure is thus the cost of a frame, not of a whole transition.
 */
#include <benchmark/benchmark.h>

#include "support/test_app.h"
#include "support/trial_scene.h"
#include "ui/transitions/transition.h"

namespace {

using namespace Quendry;

Ref<View> TrialScreen(Window& window) {
  const auto screen = Make<View>(window);
  screen->SetZ(window.GetNextViewZ(false));
  Testing::BuildTrialScene(screen->SceneObject());
  return screen;
}

/// Whole frames, drawing included, from the start of a one-second effect to its end.
void FrameOfTransition(benchmark::State& state, TransitionType type) {
  Testing::TestApp app;
  app.DrawEveryFrame();
  Ref<View> screen = TrialScreen(app.GetWindow());
  app.Settle();

  for (auto _ : state) {
    if (!screen->IsTransitioning()) {
      state.PauseTiming();
      // The new screen is made first, then takes the variable's place, while the former one is
      // handed back to be the effect's old side.
      const Ref<View> old = std::exchange(screen, TrialScreen(app.GetWindow()));
      screen->StartTransition(type, old, TimeSpan::FromSeconds(1));
      app.WaitFor([&] { return screen->GetTransition()->Started(); });
      state.ResumeTiming();
    }
    app.Step();
  }
}

BENCHMARK_CAPTURE(FrameOfTransition, Fade, TransitionType::Fade)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameOfTransition, PageTurn, TransitionType::PageTurn)
    ->Unit(benchmark::kMillisecond);

}  // namespace
