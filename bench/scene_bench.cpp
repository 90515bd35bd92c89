/*
 * Measures how long the renderer takes for typical frames of a trial scene, with a plain memory
 * copy of one frame as a yardstick, and how long a headless host takes for a minute of its time.
 * Most cases share a scene that was already drawn once, and differ in what they change before each
 * draw and in whether the buffer is said to hold the last frame.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/image/texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "support/headless_host.h"
#include "support/scene_parts.h"
#include "support/trial_scene.h"

namespace {

using namespace Engine;

constexpr int Width = static_cast<int>(ReferenceSize.x);
constexpr int Height = static_cast<int>(ReferenceSize.y);

/// The trial scene, drawn once so that its pictures and words are cached.
struct Trial {
  // Runs after the members below are initialised, so the scene is built and the pixels exist.
  Trial() { Draw(false); }

  void Draw(bool holdsLastFrame) {
    // In bytes, not pixels: four for each pixel of a row.
    constexpr int Stride = Width * sizeof(std::uint32_t);
    renderer.Draw(scene, {pixels.data(), Width, Height, Stride, holdsLastFrame});
  }

  Scene scene;
  Renderer renderer;
  // Needs `scene`, so it has to be declared after it.
  std::vector<Ref<Node>> words = Testing::BuildTrialScene(scene.Root());
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(Width * Height);
};

void CopyOfOneFrame(benchmark::State& state) {
  const std::vector<std::uint32_t> from(Width * Height, 1);
  std::vector<std::uint32_t> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(to.data());
  }
}

void FullFrame(benchmark::State& state) {
  Trial trial;
  for (auto _ : state) trial.Draw(false);
}

void HighlightMovesToNextWord(benchmark::State& state) {
  Trial trial;
  size_t lit = 0;
  for (auto _ : state) {
    // Changes two words a frame, the one that loses the highlight and the one that gains it, and
    // starts again after the last.
    trial.words[lit]->GetGraphic()->SetColor(Rgba::Clear());
    lit = (lit + 1) % trial.words.size();
    trial.words[lit]->GetGraphic()->SetColor({255, 230, 0});
    trial.Draw(true);
  }
}

void StillFrame(benchmark::State& state) {
  Trial trial;
  for (auto _ : state) trial.Draw(true);
}

void FrameOfFadingScreen(benchmark::State& state) {
  Trial trial;
  const Ref<Node>& root = trial.scene.Root();
  // The capture is an argument, so it is taken before the new image joins the scene and does not
  // contain it.
  Testing::AddImage(root, root->LocalBox(), Rgba::White(), trial.scene.Capture())->SetOpacity(0.5);
  for (auto _ : state) trial.Draw(false);
}

void FrameOfTurningPage(benchmark::State& state) {
  Trial trial;
  const Box half{Width / 2.0, 0, Width / 2.0, Height};
  const Ref<Node> page = Testing::AddImage(trial.scene.Root(), half, Rgba::White(),
                                           trial.scene.Capture({0, 0, Width / 2, Height}));
  int frame = 0;
  for (auto _ : state) {
    // The factor runs from 0.899 in frame 1 down to 0.801 in frame 99 and is back at 0.9 in frame
    // 100, so the page differs from the last one in every frame.
    page->GetGraphic()->SetSkew({.xx = 0.9 - 0.001 * (++frame % 100), .yx = -0.1});
    trial.Draw(true);
  }
}

void HeadlessMinute(benchmark::State& state) {
  Testing::HeadlessHost host;
  Testing::BuildTrialScene(host.Root());
  for (const Ref<Node>& node : host.GetScene().Nodes()) node->Add<Behaviour>();
  host.MovePointer({600, 400});
  // One round is 60 seconds of the host's time, so the figure is for a whole minute and not for a
  // frame.
  for (auto _ : state) host.AdvanceSeconds(60);
}

BENCHMARK(CopyOfOneFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(FullFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(HighlightMovesToNextWord)->Unit(benchmark::kMillisecond);
BENCHMARK(StillFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfFadingScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfTurningPage)->Unit(benchmark::kMillisecond);
BENCHMARK(HeadlessMinute)->Unit(benchmark::kMillisecond);

}  // namespace
