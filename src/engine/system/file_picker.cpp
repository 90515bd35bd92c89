/*
 * Builds a zenity command line, runs it as a child process and polls it once a frame until the
 * user has chosen.
 */
#include "engine/system/file_picker.h"

#include <fmt/format.h>

#include <filesystem>

#include "base/scope_exit.h"
#include "engine/system/child_process.h"

namespace Engine {
namespace {

std::vector<std::string> ZenityArguments(const FilePickerRequest& request) {
  std::vector<std::string> arguments{"zenity", "--file-selection"};
  if (request.mode == FilePickerRequest::Mode::OpenFolder) arguments.emplace_back("--directory");
  if (request.mode == FilePickerRequest::Mode::SaveFile) {
    arguments.emplace_back("--save");
    arguments.emplace_back("--confirm-overwrite");
  }
  // Joining a folder with an empty name leaves a trailing slash: "/tmp" becomes "/tmp/", which
  // names the inside of the folder.
  const std::filesystem::path start = std::filesystem::path(request.folder) / request.fileName;
  if (!start.empty()) arguments.push_back("--filename=" + start.string());
  if (!request.patterns.empty()) {
    arguments.push_back(
        fmt::format("--file-filter={} | {}", request.filterName, fmt::join(request.patterns, " ")));
  }
  return arguments;
}

}  // namespace

RoutineOf<std::string> PickFile(FilePickerRequest request) {
  ChildProcess picker(ZenityArguments(request), ChildProcess::Output::Capture);
  // Declared after `picker`, so it runs while the picker still exists. After a normal end
  // `Terminate` does nothing.
  const ScopeExit closeWhenStopped([&picker] { picker.Terminate(); });
  do {
    co_await NextFrame();
  } while (!picker.Poll());

  std::string path = picker.Poll() == 0 ? picker.CapturedOutput() : "";
  // Zenity ends the path with a line break, which is not part of it.
  if (path.ends_with('\n')) path.pop_back();
  co_return path;
}

}  // namespace Engine
