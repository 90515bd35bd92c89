#pragma once

#include <cstdlib>
#include <string>

#include "base/files.h"
#include "support/temp_folder.h"

namespace Testing {

/// Puts a shell script first on PATH, under a program's name, until the end of the scope.
class FakeProgram {
 public:
  /// The script records its arguments and then runs `commands`.
  explicit FakeProgram(const std::string& name, const std::string& commands = "")
      : _previousPath(std::getenv("PATH")) {
    Base::Files::Write(
        _folder / name,
        "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"${0%/*}/arguments\"\n" + commands + "\n");
    std::filesystem::permissions(_folder / name, std::filesystem::perms::owner_all);
    setenv("PATH", (_folder.Path().string() + ":" + _previousPath).c_str(), 1);
  }
  ~FakeProgram() { setenv("PATH", _previousPath.c_str(), 1); }

  /// The arguments of all its runs so far, each on a line.
  std::string Arguments() const {
    return Base::Files::ReadIfExists(_folder / "arguments").value_or("");
  }

 private:
  TempFolder _folder;
  std::string _previousPath;
};

}  // namespace Testing
