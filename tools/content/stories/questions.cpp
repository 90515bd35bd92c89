/*
 * Reads a part's questions and later writes them as activities. ParseQuestions takes the steps of
 * the sequence and then each kind in the table, has the lines below them checked, and turns each
 * into a Question. On the way the hints are marked in the part's pages, so it must run before
 * those pages are written. AddQuestions puts the finished list into the narration in the same
 * order and needs nothing more from the source.
 */
#include "content/stories/questions.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Content {
namespace {

constexpr std::string_view SequenceKind = "sequence";
constexpr size_t SequenceSteps = 3;

struct Kind {
  std::string_view name;
  bool needsText = false;
  bool isOpinion = false;
};

// The table sets the order in which the questions are stored and written, and its size is the
// number of question lines that a part must have. No name may start with "sequence", by which
// AddQuestions knows the steps.
constexpr std::array<Kind, 12> Kinds = {{
    {"prediction"},
    {"literalRecall", true},
    {"inferential", true},
    {"mainIdea"},
    {"application", true},
    {"analysis", true},
    {"mainCharacter"},
    {"setting"},
    {"problem"},
    {"solution"},
    {"opinion", true, true},
    {"supportOpinion", true, true},
}};

std::optional<Passage> OptionalPassage(const Outline* line) {
  if (line == nullptr || line->text.empty()) return std::nullopt;
  return ParsePassage(*line);
}

Answer ParseAnswer(const Outline& line, const SymbolTable& symbols) {
  // A choice must have words, since ParsePassage throws on an empty text, and its argument is its
  // id. For a right or wrong answer the argument names a symbol, and the words may be left out.
  if (line.label == "choice") return {line.Argument(), false, std::nullopt, ParsePassage(line)};
  Answer answer{
      {}, line.label == "right", symbols.Get(line.Argument(), line.where), OptionalPassage(&line)};
  // The results name an answer by its id when it has no words.
  if (!answer.text) answer.id = line.Argument();
  return answer;
}

Question ParseQuestion(const Outline& source, std::string kind, Part& part,
                       const SymbolTable& symbols) {
  Question question;
  question.kind = std::move(kind);
  question.text = OptionalPassage(&source);
  if (const Outline* hint = source.Optional("hint")) question.hintId = part.MarkHint(*hint);
  for (const Outline& line : source.children) {
    if (line.label == "right" || line.label == "wrong" || line.label == "choice") {
      question.answers.push_back(ParseAnswer(line, symbols));
    }
  }
  question.praise = OptionalPassage(source.Optional("praise"));
  const Outline* replay = source.Optional("replay");
  question.isReplayed = replay != nullptr && replay->text == "yes";
  question.accolade = OptionalPassage(source.Optional("accolade"));
  return question;
}

const Outline& FindQuestion(const Outline& source, const Kind& kind) {
  const auto isOfKind = [&](const Outline* line) { return line->Argument() == kind.name; };
  // As many lines are asked for as there are kinds, and each kind is looked up in turn. A repeated
  // or unknown kind therefore leaves another one without a line, and that one is reported as
  // missing.
  const std::vector<const Outline*> lines = source.Exactly(Kinds.size(), "question");
  const auto found = std::ranges::find_if(lines, isOfKind);
  if (found == lines.end()) {
    throw SourceError(source.where, fmt::format("\"question {}\" is missing", kind.name));
  }
  const Outline& question = **found;
  if (kind.needsText && question.text.empty()) {
    throw SourceError(question.where, "this kind of question needs its own words");
  }
  if (kind.isOpinion) {
    question.Allow({"choice"});
    question.Exactly(2, "choice");
  } else {
    question.Allow({"hint", "right", "wrong", "praise", "replay", "accolade"});
    question.Exactly(1, "right");
  }
  return question;
}

void AddAnswer(Studio& studio, Narration& narration, pugi::xml_node item, const Answer& answer) {
  const pugi::xml_node element = answer.text ? narration.AddParagraph(item, "answer", *answer.text)
                                             : item.append_child("answer");
  SetAttribute(element, "id", answer.id);
  SetAttribute(element, "status", answer.isRight ? "correct" : "incorrect");
  if (answer.symbol) SetAttribute(element, "illustration", studio.Draw(*answer.symbol));
}

}  // namespace

std::vector<Question> ParseQuestions(const Outline& source, Part& part,
                                     const SymbolTable& symbols) {
  source.Allow({"question", SequenceKind});
  std::vector<Question> questions;
  for (const Outline* step : source.One(SequenceKind).Exactly(SequenceSteps, "step")) {
    step->Allow({"hint", "right", "accolade"});
    step->Exactly(1, "right");
    // Only steps are in the list so far, so its size gives the number: the first step finds 0 and
    // becomes "sequence1". The other kinds must therefore be read after this loop.
    const std::string kind = fmt::format("{}{}", SequenceKind, questions.size() + 1);
    questions.push_back(ParseQuestion(*step, kind, part, symbols));
  }
  for (const Kind& kind : Kinds) {
    questions.push_back(
        ParseQuestion(FindQuestion(source, kind), std::string(kind.name), part, symbols));
  }
  return questions;
}

void AddQuestions(Studio& studio, Narration& narration, const std::vector<Question>& questions) {
  pugi::xml_node activities = narration.Root().append_child("activities");
  // Added before any item, so the group comes first among the activities; the steps go inside it
  // and the other questions beside it.
  pugi::xml_node sequence = activities.append_child("sequenceGroup");
  for (const Question& question : questions) {
    const bool isStep = question.kind.starts_with(SequenceKind);
    const pugi::xml_node item = (isStep ? sequence : activities).append_child("item");
    SetAttribute(item, "id", question.kind);
    if (!isStep) SetAttribute(item, "class", question.kind);
    SetAttribute(item, "hint", question.hintId);
    if (question.text) {
      const pugi::xml_node text = narration.AddParagraph(item, "question", *question.text);
      if (question.isReplayed) SetAttribute(text, "playInFeedback", "true");
    }
    for (const Answer& answer : question.answers) AddAnswer(studio, narration, item, answer);
    // Praise is spoken within the narration, while an accolade is left to PartFiles::WriteText,
    // which records it separately.
    if (question.praise) narration.AddParagraph(item, "posFeedback", *question.praise);
  }
}

}  // namespace Content
