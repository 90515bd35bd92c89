#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Content {

/// Runs a program from the search path in `folder`, without a shell, and returns what it printed.
/// Throws, quoting its complaints, when it cannot be started or does not succeed.
std::string RunProgram(std::vector<std::string> arguments, const std::filesystem::path& folder);

}  // namespace Content
