#pragma once

#include <cerrno>

#include "base/files.h"

namespace Testing {

/// Makes the file operation with a given number fail, counted from 0, for as long as it lives. The
/// error log is exempt, so that the numbering does not depend on what is logged.
class FileFaults {
 public:
  enum class Extent { Once, FromThenOn };

  FileFaults(int failing, Extent extent) {
    Base::Files::SetFaultInjector([=, this](Base::Files::Operation, const auto& path) {
      if (path.filename() == "error log.txt") return 0;
      const int number = _operations++;
      const bool fails = extent == Extent::Once ? number == failing : number >= failing;
      _struck = _struck || fails;
      return fails ? EIO : 0;
    });
  }
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;
  ~FileFaults() { Base::Files::SetFaultInjector({}); }

  /// False when the work needed fewer operations, which ends a loop over rising numbers.
  bool Struck() const { return _struck; }

 private:
  int _operations = 0;
  bool _struck = false;
};

}  // namespace Testing
