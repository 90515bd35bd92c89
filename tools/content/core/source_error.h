#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace Content {

/// A place in a source file. Line 0 stands for the file as a whole.
struct SourceLocation {
  std::filesystem::path file;
  int line = 0;
};

/// A fault in a source. `what()` reads "file:line: error: reason", which editors can jump to.
class SourceError : public std::runtime_error {
 public:
  SourceError(const SourceLocation& where, std::string_view reason);
};

}  // namespace Content
