/*
 * Starts the program, or answers a command-line option without opening a window. With an argument,
 * main prints the answer and returns its exit code; without one, it loads the settings and hands
 * the desktop host a function that attaches the main window to the scene's root.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

#include "app/shell/window/vesk_window.h"
#include "base/paths.h"
#include "base/settings.h"
#include "base/version.h"
#include "engine/host/desktop.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace {

using namespace Base;

constexpr const char* Title = "Veskora";
constexpr int ExitWrongUsage = 2;

std::filesystem::path SettingsFile() {
  return Paths::Config() / "settings.json";
}

void PrintHelp() {
  fmt::print(
      "Usage: veskora [--help | --version]\n"
      "Teaches reading and writing to students with special needs.\n"
      "\n"
      "  --help     show this text\n"
      "  --version  show the version\n"
      "\n"
      "Students and results: {}\n"
      "Settings:             {}\n",
      Paths::Data().string(), SettingsFile().string());
}

int AnswerOption(std::string_view option) {
  if (option == "--version") {
    fmt::print("{} {}\n", Title, ProgramVersion());
  } else if (option == "--help") {
    PrintHelp();
  } else {
    fmt::print(stderr, "{}: Unknown argument {}. Try --help.\n", Title, option);
    return ExitWrongUsage;
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  // Only the first argument is looked at, so "--version --help" prints the version alone.
  if (argc > 1) return AnswerOption(argv[1]);

  // This comes before the window is made, so that the window is built with the overrides already
  // loaded.
  Settings::LoadOverrides(SettingsFile());
  return Engine::RunOnDesktop(
      Title, [](Engine::Scene& scene) { scene.Root()->Attach(Make<Vesk::VeskWindow>()); });
}
