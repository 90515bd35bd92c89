#pragma once

#include <string>
#include <vector>

/// What is known about runs that ended in a crash. Reports are kept in the data folder.
namespace Engine::CrashReports {

/// From now on a fatal signal leaves a report with the call stack before it ends the program.
void Install();

/// The texts of the reports that earlier runs left, oldest first. The reports are deleted.
std::vector<std::string> Take();

}  // namespace Engine::CrashReports
