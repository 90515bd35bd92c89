/*
 * Runs a program as a child process whose standard streams are files in a temporary folder, and
 * reads them back after it ends. With files in place of pipes, a tool can write any amount before
 * anyone reads, and neither side blocks the other.
 */
#include "support/run_tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/temp_folder.h"

namespace Testing {
namespace {

/// Bypasses `Files`, into which the running test may be injecting faults.
std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

ToolResult RunTool(const std::vector<std::string>& command, const std::string& input) {
  const TempFolder folder;
  const auto in = folder / "in";
  const auto out = folder / "out";
  const auto errors = folder / "errors";
  // The unnamed stream closes at the end of this statement, so the input is complete before the
  // child opens it.
  std::ofstream(in, std::ios::binary) << input;

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT,
                                   0600);

  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  // The list must end with a null. Its pointers borrow the strings of `command`, which outlives
  // the call.
  arguments.push_back(nullptr);

  pid_t child = 0;
  const int error =
      posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  // `posix_spawnp` returns its error number and does not set `errno`.
  if (error != 0) throw std::runtime_error("Cannot run " + command.at(0));

  int status = 0;
  waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWhole(out), ReadWhole(errors)};
}

}  // namespace Testing
