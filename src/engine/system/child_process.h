#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Another program, found on PATH and run without a shell. No call here waits for it, and it is
/// left running when this object goes.
class ChildProcess {
 public:
  enum class Output { Discard, Capture };

  /// The first argument names the program.
  ChildProcess(const std::vector<std::string>& arguments, Output output);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// Why it could not be started; empty when it was.
  const std::string& StartError() const { return _startError; }

  /// Collects its output and gives its exit code once it has ended. The code is -1 when it did not
  /// start or was killed.
  std::optional<int> Poll();

  /// Asks it to end. Does nothing when it has ended or never started.
  void Terminate();

  /// What `Poll` has collected from its standard output.
  const std::string& CapturedOutput() const { return _captured; }

 private:
  void ReadOutput();

  pid_t _id = 0;
  int _pipe = -1;
  std::optional<int> _exitCode;
  std::string _startError;
  std::string _captured;
};

}  // namespace Engine
