#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/shell/content/question_type.h"
#include "base/object.h"

namespace Quendry {
class Paragraph;
class ResultGroup;
}  // namespace Quendry

namespace Vesk {

/// What a teacher is told about one question of a test.
struct AnswerReport {
  QuestionType Type = QuestionType::Prediction;
  std::string Heading;
  std::string QuestionText;
  bool HintUsed = false;
  /// Oldest first, and never empty. The last is the one that was judged.
  std::vector<Ref<Paragraph>> Tries;
  bool Correct = false;
  /// May be empty.
  Ref<Paragraph> RightAnswer;

  Ref<ResultGroup> ToGroup() const;

  /// The group of a question that has not been answered yet.
  static Ref<ResultGroup> Placeholder(QuestionType type, std::string heading);

  /// Lines of at most 70 characters, each cut before a blank where there is one. A text that
  /// begins with a longer word stays whole.
  static std::vector<std::string> WrapQuestion(std::string_view text);
};

}  // namespace Vesk
