#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "controls/lists/scroll_list.h"
#include "support/test_app.h"
#include "ui/text/text.h"

namespace {

using namespace Testing;

constexpr int RowCount = 2000;

/// A window that draws every frame, with an empty list on it.
struct ListScreen {
  ListScreen() {
    app.DrawEveryFrame();
    app.Step();
  }

  /// Up to and including the frame that shows the rows. No text occurs twice in a run.
  void Fill() {
    for (int row = 0; row < RowCount; ++row) {
      Make<ScrollListItem>(*list, Make<TextResource>(fmt::format("Student number {}", ++made)));
    }
    app.Step();
  }

  /// The same with rows whose texts are made as they come near the view.
  void FillAsSeen() {
    const Ref<Text> probe = ScrollListItem::CreateVisual(*list, TextResource::Space());
    const double height = probe->Height();
    probe->Purge();
    for (int row = 0; row < RowCount; ++row) {
      std::string text = fmt::format("Student number {}", ++made);
      const auto makeVisual = [list = Weak(list), text] {
        return ScrollListItem::CreateVisual(*list.Lock(), Make<TextResource>(text));
      };
      Make<ScrollListItem>(*list, makeVisual, height, std::move(text), Payload());
    }
    app.Step();
  }

  TestApp app;
  Ref<ScrollList> list = Make<ScrollList>(*app.Show<View>(), 600, 600);
  int made = 0;
};

/// `fill` again and again, with the list emptied in between.
void FillList(benchmark::State& state, void (ListScreen::*fill)()) {
  ListScreen screen;
  for (auto _ : state) {
    (screen.*fill)();
    state.PauseTiming();
    screen.list->Clear();
    screen.app.Step();
    state.ResumeTiming();
  }
}

void FrameOfScrollingList(benchmark::State& state) {
  ListScreen screen;
  screen.Fill();
  double notches = 1;
  for (auto _ : state) {
    screen.app.TurnWheel({300, 300}, {0, notches});
    const double position = screen.list->NormalizedPositionY();
    if (position <= 0 || position >= 1) notches = -notches;
  }
}

BENCHMARK_CAPTURE(FillList, Whole, &ListScreen::Fill)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillList, AsSeen, &ListScreen::FillAsSeen)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfScrollingList)->Unit(benchmark::kMillisecond);

}  // namespace
