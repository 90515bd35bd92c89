#include "engine/system/opener.h"

#include <chrono>

#include "base/log.h"
#include "engine/system/child_process.h"

namespace Engine {
namespace {

/// On some desktops xdg-open stays until the opened program is closed; it fails much sooner.
constexpr std::chrono::seconds SettlingTime{5};

}  // namespace

RoutineOf<bool> OpenWithSystem(std::string target) {
  // It would be taken for an option.
  if (target.starts_with('-')) target.insert(0, "./");

  ChildProcess opener({"xdg-open", target}, ChildProcess::Output::Discard);
  const auto settled = std::chrono::steady_clock::now() + SettlingTime;
  while (!opener.Poll() && std::chrono::steady_clock::now() < settled) co_await NextFrame();

  const int exitCode = opener.Poll().value_or(0);
  if (!opener.StartError().empty()) {
    LogError("Cannot run xdg-open: " + opener.StartError());
  } else if (exitCode != 0) {
    LogError("xdg-open failed with exit code " + std::to_string(exitCode));
  }
  co_return exitCode == 0;
}

}  // namespace Engine
