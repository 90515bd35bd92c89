/*
 * Starts a program, optionally with a pipe on its standard output, and follows it by polling. An
 * `_exitCode` that is set means there is no process left to wait for, so `Poll`, `Terminate` and
 * the destructor test it before they use `_id`. A child still running at destruction moves to a
 * shared list, from which later constructors collect it.
 */
#include "engine/system/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

namespace Engine {
namespace {

constexpr int NoExitCode = -1;
constexpr const char* NullDevice = "/dev/null";

/// Children that outlived their objects; each start collects those that have ended since.
std::vector<pid_t>& Abandoned() {
  static std::vector<pid_t> ids;
  return ids;
}

/// Gives 0 or an error number. A negative `output` discards what the program prints.
int Spawn(pid_t& id, const std::vector<std::string>& arguments, int output) {
  std::vector<char*> pointers;
  for (const std::string& argument : arguments) {
    // A C string ends at the first zero byte, so the program would get a shortened argument.
    if (argument.find('\0') != std::string::npos) return EINVAL;
    pointers.push_back(const_cast<char*>(argument.c_str()));
  }
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, NullDevice, O_RDONLY, 0);
  if (output >= 0) {
    // The actions run in this order in the child: the pipe must become standard output before the
    // higher descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, NullDevice, O_WRONLY, 0);
  }
  // A browser that inherited the lock on the data folder would keep the app from starting again.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  const int error =
      posix_spawnp(&id, pointers.front(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, Output output) {
  // `waitpid` gives 0 while the child runs; an id or an error takes it off the list.
  std::erase_if(Abandoned(), [](pid_t id) { return waitpid(id, nullptr, WNOHANG) != 0; });

  int ends[2] = {-1, -1};
  const bool ready = output == Output::Discard || pipe2(ends, O_CLOEXEC) == 0;
  const int error = ready ? Spawn(_id, arguments, ends[1]) : errno;
  if (ends[0] >= 0) {
    close(ends[1]);
    _pipe = ends[0];
    // Without this, `ReadOutput` would wait for a silent child.
    fcntl(_pipe, F_SETFL, O_NONBLOCK);
  }
  if (error != 0) {
    _startError = std::generic_category().message(error);
    _exitCode = NoExitCode;
  }
}

ChildProcess::~ChildProcess() {
  if (_pipe >= 0) close(_pipe);
  if (!_exitCode) Abandoned().push_back(_id);
}

std::optional<int> ChildProcess::Poll() {
  int status = 0;
  const pid_t ended = _exitCode ? 0 : waitpid(_id, &status, WNOHANG);
  // The end is checked before the output is read, so the last `Poll` still gets what the child
  // wrote just before it ended.
  if (ended != 0) _exitCode = ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : NoExitCode;
  ReadOutput();
  return _exitCode;
}

void ChildProcess::Terminate() {
  if (!Poll() && _id > 0) kill(_id, SIGTERM);
}

void ChildProcess::ReadOutput() {
  if (_pipe < 0) return;
  char buffer[4096];
  ssize_t count = 0;
  while ((count = read(_pipe, buffer, sizeof buffer)) > 0) _captured.append(buffer, count);
}

}  // namespace Engine
