/*
 * Runs the real trial program from bash scripts and judges it by its exit codes and printed lines.
 * Each script follows ShellPrelude, whose `start` sends the window's output to the file "out" and
 * whose `await` polls that file, so that a step begins only after the one before has shown its
 * effect.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "base/paths.h"
#include "support/run_tool.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

/// `await TEXT` waits until the file "out" holds the text. `start` runs the trial window, whose
/// process is then $app, in the background.
constexpr const char* ShellPrelude = R"sh(
  cd "$1"
  trial=$2
  export XDG_DATA_HOME=$PWD
  unset SDL_VIDEODRIVER WAYLAND_DISPLAY
  await() {
    for _ in $(seq 1200); do grep -qs "$1" out && return; sleep 0.05; done
    kill $app; exit 99
  }
  start() { "$trial" . > out & app=$!; await started; }
)sh";

class DesktopTest : public testing::Test {
 protected:
  // `launcher` is a command put before bash, such as env or xvfb-run. After the script text,
  // "script" becomes $0, so the folder is $1 and the program $2. An `await` gives up after 1200 ×
  // 0.05 = 60 seconds with exit code 99.
  Testing::ToolResult RunScript(const std::string& script, std::vector<std::string> launcher) {
    launcher.insert(launcher.end(), {"bash", "-c", ShellPrelude + script, "script",
                                     folder.Path().string(), Paths::Program() / "trial_window"});
    return Testing::RunTool(launcher);
  }

  Testing::TempFolder folder;
};

TEST_F(DesktopTest, SaysWhatIsMissing) {
  const Testing::ToolResult blind = RunScript("$trial .", {"env", "-u", "DISPLAY"});
  EXPECT_EQ(blind.exitCode, 1);
  EXPECT_EQ(blind.errors, "Trial: There is no display to open a window on\n");

  const Testing::ToolResult empty = RunScript("$trial nowhere", {});
  EXPECT_EQ(empty.exitCode, 1);
  EXPECT_EQ(empty.errors, "Trial: The content folder is missing: nowhere\n");
}

TEST_F(DesktopTest, RunsAloneOnItsDataFolderAndEndsCleanlyOnASignal) {
  // Without `set -m` bash starts background jobs with SIGINT ignored, and the INT round could not
  // end the window. Removing "out" keeps the next `start` from finding the old "started" line.
  const Testing::ToolResult result = RunScript(R"sh(
    export SDL_VIDEODRIVER=dummy
    set -m
    for signal in TERM INT; do
      start
      $trial . 2>&1; echo "second $?"
      kill -$signal $app; wait $app; echo "first $? $(tail -1 out)"
      rm out
    done)sh",
                                               {});
  const std::string once = "Trial: Another copy is already running on " +
                           (folder / "veskora").string() + "\nsecond 1\nfirst 0 disabled\n";
  EXPECT_EQ(result.output, once + once);
  EXPECT_EQ(std::filesystem::status(folder / "veskora").permissions(),
            std::filesystem::perms::owner_all);
}

TEST_F(DesktopTest, TakesRealInputAlsoInANarrowWindow) {
  // F2 marks that the window has handled events sent after the resize, before the click follows.
  // That click, in the middle of 512 pixels, arrives as 684, the middle of 1368, so positions are
  // reported in the scene's units and not in window pixels.
  const Testing::ToolResult result = RunScript(R"sh(
    start
    window=$(xdotool search --sync --name Trial)
    xdotool windowfocus --sync $window mousemove --window $window 300 200 click 1
    xdotool type --delay 0 'Hai1'
    await Digit1
    xdotool windowsize --sync $window 512 584
    xdotool key F2; await F2
    xdotool mousemove --window $window 256 150 click 1
    await 'press 684'
    kill $app; wait $app; cat out)sh",
                                               {"xvfb-run", "-a", "-s", "-screen 0 1600x900x24"});
  EXPECT_THAT(result.output, HasSubstr("press 300 200\n")) << result.errors;
  EXPECT_THAT(result.output, HasSubstr("key A\nkey I\nkey Digit1\n"));
  EXPECT_THAT(result.output, HasSubstr("key Shift+H\n"));
  EXPECT_THAT(result.output, HasSubstr("press 684 100\n"));
  EXPECT_THAT(result.output, EndsWith("disabled\n"));
}

}  // namespace
}  // namespace Engine
