#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "base/paths.h"
#include "frame/window/window.h"
#include "support/run_tool.h"
#include "support/temp_folder.h"

namespace Testing {
namespace {

using namespace Quendry;

/// `await TEXT N` waits until the file "out" holds N lines with the text.
constexpr const char* ShellPrelude = R"sh(
  cd "$1"
  export XDG_DATA_HOME=$PWD
  unset SDL_VIDEODRIVER WAYLAND_DISPLAY
  await() {
    for _ in $(seq 1200); do [ "$(grep -c "$1" out)" -ge "$2" ] && return; sleep 0.05; done
    kill $app; cat out; exit 99
  }
  "$2" > out & app=$!
  await started 1
  window=$(xdotool search --sync --name 'Frame trial')
  xdotool windowfocus --sync $window
  presses=0
  click() { xdotool mousemove --window $window $1 $2 click 1; presses=$((presses + 1)); await press $presses; }
)sh";

/// The part of a window that shows the scene: all of it, or a band of 4:3 across its middle.
struct Viewport {
  Viewport(int windowWidth, int windowHeight)
      : width(windowWidth),
        height(std::min(windowHeight, windowWidth * 3 / 4)),
        top((windowHeight - height) / 2) {}

  /// Where a point of the scene shows in the window: the whole height, and the middle.
  std::string PixelOf(Point point) const {
    const Size scene = Window::DefaultSize();
    const double scale = height / scene.Height;
    return fmt::format("{:.0f} {:.0f}", width / 2.0 + (point.X - scene.Width / 2) * scale,
                       top + point.Y * scale);
  }

  int width, height, top;
};

TEST(RealWindow, AClickReachesTheSameTileAtEveryShapeOfWindow) {
  // The middle of the top left and the bottom right tile of the trial's grid.
  const Point centre = Rect(Window::DefaultSize()).Center();
  const Point topLeft = centre - Point(70, 70), bottomRight = centre + Point(70, 70);

  std::string script = ShellPrelude;
  for (const auto& [width, height] : {std::pair(1368, 768), {1024, 768}, {600, 800}}) {
    const Viewport shown(width, height);
    script += fmt::format("xdotool windowsize --sync $window {} {}; await 'shape {} {}' 1\n", width,
                          height, shown.width, shown.height);
    script +=
        fmt::format("click {}; click {}\n", shown.PixelOf(topLeft), shown.PixelOf(bottomRight));
  }
  script += "kill $app; wait $app; grep press out\n";

  TempFolder folder;
  const ToolResult result =
      RunTool({"xvfb-run", "-a", "-s", "-screen 0 1600x900x24", "bash", "-c", script, "script",
               folder.Path().string(), (Base::Paths::Program() / "frame_trial").string()});
  EXPECT_EQ(result.output, "press a1\npress c3\npress a1\npress c3\npress a1\npress c3\n")
      << result.errors;
}

}  // namespace
}  // namespace Testing
