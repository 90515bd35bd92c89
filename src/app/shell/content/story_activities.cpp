/*
 * Reads a part's activities into a table with at most one question per type. Single items find
 * their type through the class table, while a sequence group yields up to three questions that
 * share their answers. Both routes end in `AddQuestion`, which first rewrites the item's XML and
 * then builds the question from it. The rewriting changes the document itself, and the sequence
 * code relies on that when it passes the same answer elements from one step to the next.
 */
#include "app/shell/content/story_activities.h"

#include <algorithm>
#include <array>

#include "app/shell/content/question.h"
#include "app/shell/content/story.h"
#include "app/shell/content/story_xml.h"
#include "frame/logs/error.h"
#include "frame/utils/xml_utils.h"

namespace Vesk {
namespace {

// Ties the class attribute of an item to its question type and to the size of its answers'
// pictures.
struct ItemClass {
  std::string_view Name;
  QuestionType Type;
  double IconScale = 1.25;
  /// Every test asks it, and may praise it with the recording of its name.
  bool Required = true;
};

// Serves three uses: finding an item's type by name, naming the praise, and checking for missing
// questions. The sequence types are not here, since they come from a group and not from a class
// name.
constexpr ItemClass ItemClasses[] = {
    {StoryXml::Prediction, QuestionType::Prediction},
    {StoryXml::LiteralRecall, QuestionType::LiteralRecall},
    {StoryXml::Inferential, QuestionType::Inferential},
    {StoryXml::MainIdea, QuestionType::MainIdea},
    {.Name = StoryXml::Application, .Type = QuestionType::Application, .IconScale = 2},
    {StoryXml::Analysis, QuestionType::Analysis},
    {StoryXml::MainCharacter, QuestionType::MainCharacter},
    {StoryXml::Setting, QuestionType::Setting},
    {StoryXml::Problem, QuestionType::Problem},
    {StoryXml::Solution, QuestionType::Solution},
    {.Name = StoryXml::Opinion, .Type = QuestionType::Opinion, .Required = false},
    {.Name = StoryXml::SupportOpinion, .Type = QuestionType::SupportOpinion, .Required = false},
};

constexpr std::array SequenceTypes{QuestionType::SequenceFirst, QuestionType::SequenceNext,
                                   QuestionType::SequenceLast};
constexpr const char* AnswerLineHeight = "3";

// Searches afresh after each removal, because a removed node can't be used to step to its sibling.
// An empty `question` finds nothing and ends the loop at once.
void RemoveInstructions(pugi::xml_node question) {
  while (const pugi::xml_node phrase = question.find_child_by_attribute(
             StoryXml::Phrase, StoryXml::Id, StoryXml::Instruction)) {
    question.remove_child(phrase);
  }
}

}  // namespace

// Sequence steps are numbered from 1, so `SequenceFirst` gives "sequence1" and `SequenceLast`
// "sequence3". Other types use their class name. Opinion types and types outside the table give
// none.
std::optional<std::string> StoryActivities::AccoladeName(QuestionType type) {
  if (const auto step = std::ranges::find(SequenceTypes, type); step != SequenceTypes.end()) {
    return fmt::format("sequence{}", step - SequenceTypes.begin() + 1);
  }
  const auto* kind = std::ranges::find(ItemClasses, type, &ItemClass::Type);
  if (kind == std::end(ItemClasses) || !kind->Required) return std::nullopt;
  return std::string(kind->Name);
}

void StoryActivities::Read(pugi::xml_node activities, const ContentReader& reader) {
  _reader = reader;
  for (const pugi::xml_node child : activities.children()) {
    const std::string_view name = child.name();
    if (name == StoryXml::SequenceGroup) ReadSequence(child);
    if (name == StoryXml::Item) ReadItem(child);
  }

  // Checked after the loop, since the items may come in any order. A gap is only logged, and the
  // questions that were read stay usable.
  for (const ItemClass& kind : ItemClasses) {
    if (kind.Required && !Questions.contains(kind.Type)) {
      Error::WriteLine("Story.ParseTest missing question type: {}", NameOf(kind.Type));
    }
  }
}

void StoryActivities::ReadItem(pugi::xml_node item) {
  const std::string name = XmlUtils::GetAttribute(item, StoryXml::Class);
  const auto* kind = std::ranges::find(ItemClasses, name, &ItemClass::Name);
  if (kind == std::end(ItemClasses)) {
    Error::WriteLine("Story.ParseTest Activity Item {}: {}",
                     name.empty() ? "missing class attribute" : "unhandled class", MarkupOf(item));
    return;
  }

  AddQuestion(kind->Type, item, {.Scale = kind->IconScale, .InFront = true});
  if (kind->Type != QuestionType::Prediction) return;
  // An absent element gives an empty handle, which leaves the member as it was.
  if (auto predicted = ReadAlternative(item, StoryXml::YouPredicted)) AltPredicted = predicted;
  if (auto question = ReadAlternative(item, StoryXml::AltQuestion)) AltQuestion = question;
}

Ref<Paragraph> StoryActivities::ReadAlternative(pugi::xml_node item, const char* name) const {
  const pugi::xml_node element = item.child(name);
  if (!element) return nullptr;
  const Ref<Paragraph> paragraph = _reader.Read(element);
  // An element without phrases is logged, yet its empty paragraph is still returned; only a
  // missing element gives an empty handle.
  if (paragraph->Count() == 0) Error::WriteLine("{} phrases empty!", name);
  return paragraph;
}

/// Each step's question offers the answers of all steps, and only its own is right.
void StoryActivities::ReadSequence(pugi::xml_node group) {
  std::vector<pugi::xml_node> items;
  std::vector<pugi::xml_node> answers;
  for (const pugi::xml_node item : group.children(StoryXml::Item)) {
    // Items past the third are ignored, because there is no type for them. A shorter group gives
    // fewer questions.
    if (items.size() == SequenceTypes.size()) break;
    items.push_back(item);
    // Takes the item's first answer, or an empty node when it has none; the loop below skips such
    // a node.
    answers.push_back(item.child(StoryXml::Answer));
  }

  // The answer elements travel from item to item. At step 0 they move into the first item with
  // answer 0 marked correct, and at step 1 the same elements move on with answer 1 marked correct.
  // This works because each question is built before the next step takes its answers away. Ids
  // given at step 0 stay on the elements, so an answer has the same id in every question of the
  // group.
  for (size_t step = 0; step < items.size(); ++step) {
    for (size_t owner = 0; owner < answers.size(); ++owner) {
      if (!answers[owner]) continue;
      Xml::SetAttribute(items[step].append_move(answers[owner]), StoryXml::Status,
                        owner == step ? StoryXml::StatusCorrect : StoryXml::StatusIncorrect);
    }
    AddQuestion(SequenceTypes[step], items[step], {.Scale = 1, .InFront = false});
  }
}

void StoryActivities::AddQuestion(QuestionType type, pugi::xml_node item, PictureStyle style) {
  // Tested before the item is rewritten, so the first question of a type is kept and a duplicate's
  // markup is logged as it stood.
  if (Questions.contains(type)) {
    Error::WriteLine("Story.ParseTest duplicate question type: " + MarkupOf(item));
    return;
  }
  // Must precede the construction below, which reads the line height, ids and pictures that are
  // set here.
  FixQuestion(item, style);
  Questions.emplace(
      type, Make<Question>(type, item, _reader.Words, _reader.Actor, _reader.IgnoreTimeCode));
}

void StoryActivities::FixQuestion(pugi::xml_node item, PictureStyle style) const {
  int nextId = 0;
  for (const pugi::xml_node answer : item.children(StoryXml::Answer)) {
    Xml::SetAttribute(answer, StoryXml::LineHeight, AnswerLineHeight);
    // Only answers without an id are numbered, and only they advance the counter: ids "", "a", ""
    // become "0", "a", "1".
    if (XmlUtils::GetAttribute(answer, StoryXml::Id).empty()) {
      Xml::SetAttribute(answer, StoryXml::Id, std::to_string(nextId++));
    }
    MovePictureIntoPhrase(answer, style);
  }
  if (_reader.IgnoreTimeCode) RemoveInstructions(item.child(StoryXml::Question));
}

void StoryActivities::MovePictureIntoPhrase(pugi::xml_node answer, PictureStyle style) const {
  const std::string icon = XmlUtils::GetAttribute(answer, StoryXml::Illustration);
  if (icon.empty()) return;
  // Blanking the attribute marks the picture as moved. Sequence answers pass through here once per
  // step, and without this they would gain another picture each time.
  Xml::SetAttribute(answer, StoryXml::Illustration, "");

  // When time codes are ignored the picture goes in front whatever the style says.
  const bool inFront = style.InFront || _reader.IgnoreTimeCode;
  // An answer with words takes the picture into its first phrase. The code below gives the picture
  // a phrase of its own, either because it belongs after the words or because there is no phrase
  // to hold it.
  if (const pugi::xml_node first = answer.child(StoryXml::Phrase); first && inFront) {
    Story::InsertIconToPhrase(first, icon, /*center=*/true, style.Scale, /*endSpacer=*/true);
    return;
  }
  const pugi::xml_node picture = Story::CreateIconPhrase(answer, icon, /*endSpacer=*/inFront,
                                                         style.Scale, "", /*center=*/true);
  // `CreateIconPhrase` appends at the end, so a picture meant for the front is moved there
  // afterwards.
  if (inFront) answer.prepend_move(picture);
}

}  // namespace Vesk
