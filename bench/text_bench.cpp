/*
 * Times the laying out and drawing of single words in one font at one size. Two benchmarks set a
 * word never laid out before against one that repeats, so the gap between them shows what
 * repetition saves. The third draws a finished layout over and over, upright and turned.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/image/texture.h"
#include "engine/image/texture_surface.h"
#include "engine/text/font_face.h"
#include "engine/text/text_drawing.h"
#include "engine/text/text_layout.h"

namespace Engine {
namespace {

TextStyle StoryStyle() {
  return {.face = FontFace::FromFile("/usr/share/fonts/truetype/andika/Andika-Regular.ttf"),
          .size = 32};
}

void MeasureNewWord(benchmark::State& state) {
  const TextStyle style = StoryStyle();
  int count = 0;
  // The rising number gives word1, word2 and so on, so no text comes twice within a run.
  for (auto _ : state)
    benchmark::DoNotOptimize(LayOutText("word" + std::to_string(++count), style));
}
BENCHMARK(MeasureNewWord)->Unit(benchmark::kMicrosecond);

void MeasureKnownWord(benchmark::State& state) {
  const TextStyle style = StoryStyle();
  for (auto _ : state) benchmark::DoNotOptimize(LayOutText("reading", style));
}
BENCHMARK(MeasureKnownWord)->Unit(benchmark::kMicrosecond);

// The angle is in radians: 0.1 is a little under 6 degrees.
void DrawWord(benchmark::State& state, double angle) {
  const auto layout = LayOutText("reading", StoryStyle());
  Texture target(200, 100);
  cairo_t* context = cairo_create(TextureSurface::ForWriting(target));
  cairo_rotate(context, angle);
  for (auto _ : state) DrawText(context, *layout, 20, 20, 0, 0, 0, 1);
  cairo_destroy(context);
}
BENCHMARK_CAPTURE(DrawWord, upright, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawWord, turned, 0.1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
