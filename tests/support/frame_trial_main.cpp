// Shows a grid of tiles through the real window, and prints which tile each press reaches and the
// size of the scene on screen after each change, one line each.

#include <fmt/format.h>

#include <cstdio>
#include <utility>

#include "engine/host/desktop.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "support/test_window.h"
#include "ui/elements/native_sprite.h"
#include "ui/views/view.h"

namespace {

using namespace Quendry;

void Report(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

/// Nine tiles, 60 wide and 70 apart, around the middle of the scene. A press that lands anywhere
/// but on its tile reaches another tile or none.
class TileGrid : public View {
 public:
  static constexpr double Pitch = 70, Side = 60;

  void Init(Window& window) {
    View::Init(window, Rect(Window::DefaultSize()));
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const auto tile = Make<NativeSprite>(*this, Size(Side, Side));
        tile->SetLocation(Point(Centre().X + (column - 1.5) * Pitch + (Pitch - Side) / 2,
                                Centre().Y + (row - 1.5) * Pitch + (Pitch - Side) / 2));
        tile->SetBackColor(Color(60 + 60 * row, 90, 60 + 60 * column));
        const std::string name = fmt::format("{}{}", "abc"[row], column + 1);
        tile->MouseDown.Add([name](NativeElement&, Point, int) { Report("press " + name); });
      }
    }
  }

  static Point Centre() { return Rect(Window::DefaultSize()).Center(); }

 protected:
  void PeriodicAction() override {
    const Engine::Scene& scene = Engine::Scene::Current();
    const std::pair shape(scene.ScreenWidth(), scene.ScreenHeight());
    if (shape != std::exchange(_shape, shape))
      Report(fmt::format("shape {} {}", shape.first, shape.second));
  }

  std::pair<int, int> _shape;
};

class TrialWindow : public Testing::TestWindow {
 public:
  void OnStartup() override {
    Make<TileGrid>(*this)->SetZ(GetNextViewZ(false));
    Report("started");
  }
};

}  // namespace

int main() {
  return Engine::RunOnDesktop(
      "Frame trial", [](Engine::Scene& scene) { scene.Root()->Attach(Make<TrialWindow>()); });
}
