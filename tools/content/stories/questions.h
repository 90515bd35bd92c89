#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/stories/narration.h"
#include "content/stories/part.h"

namespace Content {

struct Answer {
  std::string id;
  bool isRight = false;
  std::optional<Symbol> symbol;
  std::optional<Passage> text;
};

/// A question of a story that has tests.
struct Question {
  std::string kind;             ///< The program's class of question, or "sequence1" to "sequence3".
  std::optional<Passage> text;  ///< Without one, the narrator asks in general words.
  std::string hintId;
  std::vector<Answer> answers;
  /// What follows a right answer: a text of the narration, else question and answer once more,
  /// else a recording of its own.
  std::optional<Passage> praise;
  bool isReplayed = false;
  std::optional<Passage> accolade;
};

/// Reads the lines below "questions" and marks their hints in `part`. Throws `SourceError` unless
/// there is one question of every kind, each with one right answer.
std::vector<Question> ParseQuestions(const Outline& source, Part& part, const SymbolTable& symbols);

/// Adds the questions to the narration of their part.
void AddQuestions(Studio& studio, Narration& narration, const std::vector<Question>& questions);

}  // namespace Content
