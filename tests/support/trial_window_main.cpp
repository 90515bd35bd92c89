// Shows the trial scene in a real window and prints what reaches it, one event a line.

#include <fmt/format.h>

#include <cstdio>

#include "base/paths.h"
#include "engine/host/desktop.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/scene.h"
#include "support/trial_scene.h"

namespace {

using namespace Engine;

// Flushes after each line, because output to a pipe or file is otherwise held back in a buffer and
// a reader would see events late.
void Report(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

// Keys are polled once per update, so a frame without a key prints nothing; presses and releases
// arrive as callbacks instead.
class Reporter : public Behaviour, public IPressHandler {
 public:
  void Start() override { Report("started"); }
  void OnDisable() override { Report("disabled"); }

  void Update() override {
    const Input& input = Scene::Current().GetInput();
    if (input.PressedKey() == KeyCode::None) return;
    Report(fmt::format("key {}{}", input.Modifiers().shift ? "Shift+" : "",
                       KeyName(input.PressedKey())));
  }

  void OnPointerDown(const PointerEvent& event) override {
    // Positions are rounded to whole units: 100.6 and 42.2 print as "press 101 42".
    Report(fmt::format("press {:.0f} {:.0f}", event.position.x, event.position.y));
  }
  void OnPointerUp(const PointerEvent&) override { Report("release"); }
};

}  // namespace

/// An argument names the content folder.
int main(int argc, char** argv) {
  // Set before the scene is built, so that whatever the scene loads comes from the named folder.
  // Without an argument the default stays.
  if (argc > 1) Paths::SetContent(argv[1]);
  return RunOnDesktop("Trial", [](Scene& scene) {
    Testing::BuildTrialScene(scene.Root());
    scene.Root()->Add<Reporter>();
  });
}
