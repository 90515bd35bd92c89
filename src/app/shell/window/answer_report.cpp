/*
 * Turns the record of one answered question into lines for a result group: heading, wrapped
 * question, hint, tries and, where it applies, the right answer.
 */
#include "app/shell/window/answer_report.h"

#include "app/shell/assets/english.h"
#include "base/strings.h"
#include "base/unicode.h"
#include "data/tree/result_group.h"
#include "talkingbook/document/paragraph.h"

namespace Vesk {
namespace {

constexpr int LineLength = 70;

/// A choice that is only a picture goes by its id.
std::string TextOf(const Paragraph& choice) {
  const std::string text = Trim(choice.ToString());
  return text.empty() ? choice.Id() : text;
}

void AddUnscored(ResultGroup& group, std::string text) {
  group.AddResponse(std::move(text), 0, 0);
}

void AddTries(ResultGroup& group, const AnswerReport& report) {
  // After A (wrong) and B (right), A is added as incorrect and B without a score, so a correction
  // earns no credit. A sole try is scored by `Correct`. The tries of a prediction are never
  // scored.
  const bool isScored = report.Type != QuestionType::Prediction;
  for (size_t index = 0; index < report.Tries.size(); ++index) {
    const std::string text = TextOf(*report.Tries[index]);
    const bool isJudgedChoice = report.Tries[index] == report.Tries.back();
    if (!isScored) {
      AddUnscored(group, isJudgedChoice ? text : text + " (incorrect)");
    } else if (isJudgedChoice && index > 0) {
      AddUnscored(group, text);
    } else {
      group.AddResponse(text, isJudgedChoice && report.Correct);
    }
  }
}

}  // namespace

Ref<ResultGroup> AnswerReport::ToGroup() const {
  const auto group = Make<ResultGroup>();
  group->AddItem(Heading);
  for (const std::string& line : WrapQuestion(QuestionText)) AddUnscored(*group, line);
  if (HintUsed) AddUnscored(*group, "Hint used");
  AddTries(*group, *this);

  // These two types never name a right answer, even if one is set.
  const bool hasOneAnswer =
      Type != QuestionType::Application && Type != QuestionType::SupportOpinion;
  if (!Correct && hasOneAnswer && RightAnswer) {
    AddUnscored(*group, "Correct Answer: " + TextOf(*RightAnswer));
  }
  return group;
}

Ref<ResultGroup> AnswerReport::Placeholder(QuestionType type, std::string heading) {
  const auto group = Make<ResultGroup>();
  group->AddItem(std::move(heading));
  // A prediction gets 0 and 0 like the other unscored lines, and an open question of another type
  // 0 and 1.
  group->AddResponse(English::Unanswered()->Text(), 0, type == QuestionType::Prediction ? 0 : 1);
  return group;
}

std::vector<std::string> AnswerReport::WrapQuestion(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    // The limit counts UTF-16 units, while the cut is a byte offset.
    size_t cut = Utf16IndexToOffset(text, LineLength);
    if (cut < text.size()) {
      // A continuation begins with a blank, and a cut there would never advance.
      const size_t blank = text.substr(0, cut).rfind(' ');
      // With the last blank at 65, the line takes 65 bytes and the next one begins with that
      // blank, so the joined lines give back the text.
      if (blank != std::string_view::npos && blank > 0) cut = blank;
      if (blank == std::string_view::npos && lines.empty()) cut = text.size();
    }
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
  }
  return lines;
}

}  // namespace Vesk
