#pragma once

#include <optional>
#include <string>

#include "app/shell/content/question_type.h"
#include "base/object.h"

namespace Quendry {
class ResultGroup;
}

namespace Vesk {

class VeskWindow;

/// The tries at one choice or one sentence. Only a first try earns the point, and wrong ones reach
/// the run's record together with the right one.
class TryRecord {
 public:
  /// Forgets the earlier tries. Without a type nothing is recorded.
  void Begin(std::optional<QuestionType> type);

  void AddWrong(std::string text);
  /// Saves the run's record, and records no more until the next `Begin`.
  void AddRight(std::string text, VeskWindow& window);

 private:
  std::optional<QuestionType> _type;
  Ref<ResultGroup> _results;
};

}  // namespace Vesk
