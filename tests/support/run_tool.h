#pragma once

#include <string>
#include <vector>

namespace Testing {

struct ToolResult {
  /// -1 when a signal ended the tool.
  int exitCode = -1;
  std::string output;
  std::string errors;
};

/// Runs an outside tool from PATH, such as xmllint or qpdf, and waits for its end.
ToolResult RunTool(const std::vector<std::string>& command, const std::string& input = "");

}  // namespace Testing
