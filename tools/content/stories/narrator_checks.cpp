/*
 * Checks the outlines of the narrators' sources before anything is made from them. Small Require
 * helpers each test one condition and throw with the location of the offending or incomplete line,
 * so the first problem ends the check. The public functions combine them with the label rules of
 * Outline and, where text has limited room, with measurements by TextFit. The table of sentence
 * kinds drives three of the checks, so a new kind there also demands new lines in those sources.
 */
#include "content/stories/narrator_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "content/core/source_text.h"

namespace Content {
namespace {

/// The lesson draws this many sentences from each kind.
constexpr size_t FewestExamples = 10;
constexpr size_t FewestDistractors = 12;
constexpr size_t TopicParagraphs = 7;

struct SentenceKind {
  std::string_view name;
  std::string_view signal;  ///< The words that the lesson and the game circle.
  // When false, the signal may stand anywhere in the line.
  bool beginsWithSignal = true;
};

constexpr std::array<SentenceKind, 4> SentenceKinds = {{
    {"introduction", "I will write about "},
    {"opinion", "I think "},
    {"reason", " because ", false},
    {"conclusion", "In conclusion, "},
}};

// One() throws for a label that is missing and also for one that occurs twice, so its result can
// be ignored here.
void RequireEach(const Outline& source, std::string_view labels) {
  for (const std::string& label : SplitWords(labels)) source.One(label);
}

void RequireAtLeast(const Outline& source, size_t count) {
  if (source.children.size() >= count) return;
  throw SourceError(source.where, fmt::format("this needs at least {} lines", count));
}

// The search calls Argument() on each child until one matches, so an earlier child without exactly
// one argument throws an error of its own. The result refers into `source`, which must outlive it.
const Outline& RequireItem(const Outline& source, std::string_view id) {
  const auto found = std::ranges::find(source.children, id, &Outline::Argument);
  if (found != source.children.end()) return *found;
  throw SourceError(source.where, fmt::format("\"item {}\" is missing", id));
}

void RequirePhrase(const Outline& line, std::string_view id) {
  const Passage passage = ParsePassage(line);
  if (std::ranges::find(passage.phrases, id, &Phrase::id) != passage.phrases.end()) return;
  throw SourceError(line.where, fmt::format("this needs a phrase <{}>", id));
}

void CheckExample(const Outline& line, const SentenceKind& kind) {
  for (const SentenceKind& other : SentenceKinds) {
    const bool hasSignal = other.beginsWithSignal ? line.text.starts_with(other.signal)
                                                  : line.text.find(other.signal) != line.text.npos;
    if (hasSignal != (&other == &kind)) {
      // Reaching this with a signal present means that it belongs to another kind; otherwise the
      // line's own signal is missing.
      throw SourceError(line.where, fmt::format("this must {}have the words \"{}\"",
                                                hasSignal ? "not " : "", Trim(other.signal)));
    }
  }
}

void CheckInstructions(const Outline& source, const TextFit& fit) {
  RequireEach(source,
              "topic topicIdea topicSetting topicCharacter intro intro_wrong opinion opinion_wrong "
              "reason1 reason2 wrong_story reason_wrong still_think1 still_think2 still_think_yes "
              "still_think_no1 still_think_no2 try_again conclusion");
  // The program finds the chosen topic by the id of its choice.
  for (std::string_view kind : {"Idea", "Setting", "Character"}) {
    // The label "topicIdea" must have the argument "idea", and so on for the other two.
    const Outline& choice = source.One(fmt::format("topic{}", kind));
    if (choice.Argument() != ToLower(kind)) {
      throw SourceError(choice.where, fmt::format("the id must be \"{}\"", ToLower(kind)));
    }
  }
  for (std::string_view prompt : {"topic", "opinion", "reason1", "reason2", "conclusion"}) {
    fit.Require(ParsePassage(source.One(prompt)), 1, Room::PromptWidth, "a prompt");
  }
}

void CheckDirections(const Outline& source, const TextFit& fit) {
  RequireEach(source,
              "introduction praise introduction_praise opinion_praise reason1_praise "
              "reason2_praise conclusion_praise writing_praise");
  for (const std::string& shown : SplitWords("topic topicIdea topicSetting topicCharacter opinion "
                                             "reason1 reason2 conclusion")) {
    fit.Require(ParsePassage(source.One(shown)), 1, Room::WritingWidth, "the sentence page");
  }
}

}  // namespace

void CheckQuestionPrompts(const Outline& source) {
  const std::vector<std::string> ids = SplitWords(
      "prediction read_the_story you_predicted now_what_do_you_think you_were_correct sequence1 "
      "sequence1Parts sequence2 sequence3 mainCharacter mainCharacterParts setting settingParts "
      "mainIdea mainIdeaParts problem problemParts solution opinion opinion_wrong_fact first next "
      "last theMainIdeaIs aMainCharacterWas TheSettingWas TheProblemWas TheSolutionWas");
  source.Allow({"item"});
  // Together these lines leave no room for extra or repeated items: the ids differ from one
  // another, each is found, and the number of items equals the number of ids. An id added to the
  // list above therefore needs its item in the source as well.
  for (const std::string& id : ids) RequireItem(source, id);
  source.Exactly(ids.size(), "item");
}

void CheckExamples(const Outline& source, const TextFit& fit) {
  source.Allow({"introduction", "opinion", "reason", "conclusion"});
  for (const SentenceKind& kind : SentenceKinds) {
    const Outline& pool = source.One(kind.name);
    pool.Allow({""});
    RequireAtLeast(pool, FewestExamples);
    // Each pool holds plain lines only. A sentence that begins with a lower-case word and a colon
    // would be read as a label and refused above.
    for (const Outline& line : pool.children) {
      CheckExample(line, kind);
      fit.Require(ParsePassage(line), Room::ChoiceLines, Room::ChoiceWidth, "a choice");
    }
  }
}

void CheckPreTeachLesson(const Outline& source) {
  source.Allow({"item"});
  // One item for each kind of sentence and one for the topic, five in all. Since each is also
  // looked up by its id below, none can be repeated or unknown.
  source.Exactly(SentenceKinds.size() + 1, "item");
  RequireItem(source, "topic").One("instruction").Exactly(TopicParagraphs, "");
  for (const SentenceKind& kind : SentenceKinds) {
    const Outline& item = RequireItem(source, kind.name);
    RequireEach(item, "question noResponse1 noResponse2");
    RequireAtLeast(item.One("instruction"), 1);
    // Only plain lines are counted, and there must be two of them, no more and no fewer.
    item.One("choices").Exactly(2, "");
    RequirePhrase(item.One("correction"), "err");
    RequirePhrase(item.One("posFeedback"), "err");
  }
}

void CheckWritingPrompts(const Outline& source, const TextFit& fit) {
  // The two lists label their lines differently, but share the minimum length and the room for a
  // choice.
  source.One("distractors_short").Allow({"phrase"});
  source.One("distractors_long").Allow({"distractor"});
  for (std::string_view list : {"distractors_short", "distractors_long"}) {
    RequireAtLeast(source.One(list), FewestDistractors);
    for (const Outline& line : source.One(list).children) {
      fit.Require(ParsePassage(line), Room::ChoiceLines, Room::ChoiceWidth, "a choice");
    }
  }
  CheckInstructions(source.One("instruction"), fit);
  CheckDirections(source.One("assembly"), fit);
  for (const SentenceKind& kind : SentenceKinds) {
    RequireEach(source.One("activities").One(kind.name), "instruction question posFeedback");
  }
  const Outline& models = source.One("tallowmere");
  // Without this, an empty list would pass, because the loop below would have nothing to check.
  RequireAtLeast(models, 1);
  for (const Outline& model : models.children) {
    RequireEach(model, "intro opinion reason1 reason2 conclusion");
  }
}

}  // namespace Content
