#pragma once

#include <string>
#include <vector>

namespace Quendry {

/// The outcome of one test.
struct TestResult {
  struct WrongType {
    std::string QuestionId;
    std::string Response;
  };

  std::string Key;
  std::string TakenDate;
  std::string Score;
  /// The questions that were answered wrongly.
  std::vector<WrongType> Wrong;
};

}  // namespace Quendry
