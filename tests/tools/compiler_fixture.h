#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/compiler.h"
#include "content/core/files.h"
#include "support/temp_folder.h"

namespace Testing {

/// Runs parts of the content compiler over sources that the test writes.
class CompilerFixture : public ::testing::Test {
 protected:
  struct Outcome {
    std::vector<std::string> errors;
    size_t changedFiles = 0;
  };

  void WriteSource(const std::string& path, std::string_view text) const {
    Content::WriteFile(_folder / "sources" / path, text);
  }

  std::filesystem::path OutputPath(const std::string& path) const { return _folder / "out" / path; }

  /// One whole run with the jobs that `addJobs` adds. Runs share their cache and their output.
  Outcome Compile(const std::function<void(Content::Compiler&)>& addJobs) const {
    Content::Compiler compiler(_folder / "sources", _folder / "out", _folder / "cache");
    addJobs(compiler);
    std::vector<std::string> errors = compiler.jobs.Run(2);
    if (errors.empty()) compiler.output.Finish();
    return {std::move(errors), compiler.output.ChangedCount()};
  }

  TempFolder _folder;
};

}  // namespace Testing
