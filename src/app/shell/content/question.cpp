/*
 * Builds a question from a story item's XML, or from ready-made paragraphs and phrases, by filling
 * the inherited paragraph with its text and then collecting the choices. The XML form reads the
 * answers first, then the feedback, and turns to the rules for a missing answer only when no
 * choice was marked correct. The other two forms meet in `SetChoices`. The right answer is held
 * twice, in `_answer` and among `_choices`, as one shared object, because `IsCorrect` compares
 * handles and not contents. Shuffling comes last, once the list of choices is complete.
 */
#include "app/shell/content/question.h"

#include <algorithm>
#include <array>

#include "app/shell/content/content_reader.h"
#include "app/shell/content/story_xml.h"
#include "base/strings.h"
#include "frame/logs/error.h"
#include "frame/utils/number_utils.h"
#include "frame/utils/xml_utils.h"

namespace Vesk {
namespace {

using enum QuestionType;

constexpr const char* Term = "term";
constexpr const char* MaxRecordAttribute = "maxRecord";
/// The key of the silent recording.
constexpr const char* Silence = "_";
// Used for an item to record that has neither a limit of its own nor choices.
constexpr int DefaultMaxRecord = 5;
constexpr double TermSpacing = 1.5;
/// The text grows by a third of what its picture grows.
constexpr double PictureToTextGrowth = 3;

/// The narrator's prompts ask these, the same way for every story.
bool MayLackText(QuestionType type) {
  constexpr std::array Types{Prediction,    SequenceFirst, SequenceNext, SequenceLast, MainIdea,
                             MainCharacter, Setting,       Problem,      Solution};
  return std::ranges::find(Types, type) != Types.end();
}

// Returns the item's own question element if there is one. For a type that may lack text it
// appends an empty element to the document, so that the paragraph still has a node to be read
// from. For other types it logs the type's name and the result is an empty node.
pugi::xml_node FindQuestionElement(QuestionType type, pugi::xml_node item) {
  if (const pugi::xml_node question = item.child(StoryXml::Question)) return question;
  if (MayLackText(type)) return item.append_child(StoryXml::Question);
  Error::WriteLine(NameOf(type));
  return {};
}

// Without a vocabulary the word comes back with no sound attached, so callers need no check of
// their own.
Ref<Word> WithRecording(Ref<Word> word, const Ref<Vocabulary>& vocabulary, const std::string& actor,
                        const std::string& key) {
  if (vocabulary) word->SetVocabulary(vocabulary->GetSound(actor, key));
  return word;
}

Ref<TalkingWord> MakeGlossaryWord(const std::string& text, std::optional<TimeCode> range) {
  return Make<TalkingWord>(text, range, /*italic=*/false, /*bold=*/false, /*glossary=*/true, "");
}

}  // namespace

void Question::Init() {
  Paragraph::Init();
}

void Question::Init(QuestionType type, pugi::xml_node item, const Ref<Vocabulary>& vocabulary,
                    const std::string& actor, bool ignoreTimeCode) {
  const pugi::xml_node question = FindQuestionElement(type, item);
  Paragraph::Init(question, vocabulary, actor, ignoreTimeCode);
  // Has to follow `Paragraph::Init`, since it walks the phrases that are already there.
  MakeBold();
  _type = type;
  _playInFeedback = XmlUtils::GetBoolAttribute(question, "playInFeedback", false);
  _mustAnswerCorrect = XmlUtils::GetBoolAttribute(item, "mustAnswerCorrect", false);
  _hintId = XmlUtils::GetAttribute(item, "hint");
  // The item's id wins; without one, the id that the paragraph already has is kept.
  SetId(XmlUtils::GetAttribute(item, StoryXml::Id, Id()));

  // Ordinary answers are read with the paragraph's own `Actor()`, so this reader can be made only
  // after `Paragraph::Init`. The feedback below uses the `actor` that was passed in.
  const ContentReader answers{vocabulary, Actor(), ignoreTimeCode};
  for (const pugi::xml_node answer : item.children(StoryXml::Answer)) {
    // A non-empty `term` attribute makes the choice a glossary word built here; without it the
    // element is read like other content.
    const bool isTerm = !XmlUtils::GetAttribute(answer, Term).empty();
    AddChoice(answer, isTerm ? ReadTermChoice(answer, vocabulary, actor) : answers.Read(answer));
  }

  const auto readFeedback = [&](const char* name) -> Ref<Paragraph> {
    const pugi::xml_node feedback = item.child(name);
    return feedback ? ContentReader{vocabulary, actor}.Read(feedback) : nullptr;
  };
  _positiveFeedback = readFeedback("posFeedback");
  _correctiveFeedback1 = readFeedback("corrFeedback1");
  _correctiveFeedback2 = readFeedback("corrFeedback2");

  // Needs the finished loop over the answers: it depends on both `_answer` and whether `_choices`
  // is empty.
  if (!_answer) ReadWithoutAnswer(item);
  Shuffle();
}

void Question::Init(const Ref<Paragraph>& question, Ref<Paragraph> positiveFeedback,
                    const Ref<Phrase>& answer, const Ref<Phrase>& distractor,
                    std::string highlightString) {
  Paragraph::Init(*question);
  // Wraps a single phrase as a paragraph under the phrase's id, so that `AreSameChoices` can still
  // match it by id.
  const auto asChoice = [this](const Ref<Phrase>& phrase) {
    return Make<Paragraph>(phrase->Id(), std::vector{phrase}, Actor());
  };
  SetChoices(asChoice(answer), {asChoice(distractor)});
  _highlightString = std::move(highlightString);
  _positiveFeedback = std::move(positiveFeedback);
}

void Question::Create(const Ref<Paragraph>& question, Ref<Paragraph> answer,
                      std::vector<Ref<Paragraph>> wrong, const std::string& actor) {
  Paragraph::Create(*question, actor.empty() ? question->Actor() : actor);
  SetChoices(std::move(answer), std::move(wrong));
}

// Replaces the choices. The answer joins the wrong ones as the same object, so two wrong choices
// and an answer give three entries. An empty answer adds no entry, and the question then has only
// the wrong ones.
void Question::SetChoices(Ref<Paragraph> answer, std::vector<Ref<Paragraph>> wrong) {
  MakeBold();
  _answer = std::move(answer);
  _choices = std::move(wrong);
  if (_answer) _choices.push_back(_answer);
  Shuffle();
}

bool Question::AreSameChoices(const Ref<Paragraph>& a, const Ref<Paragraph>& b) {
  return a && b && (a == b || (!a->Id().empty() && a->Id() == b->Id()));
}

Ref<Paragraph> Question::ReadTermChoice(pugi::xml_node answer, const Ref<Vocabulary>& vocabulary,
                                        const std::string& actor) {
  std::vector<Ref<Word>> words;
  if (const std::string icon = XmlUtils::GetAttribute(answer, StoryXml::Icon); !icon.empty()) {
    if (XmlUtils::GetBoolAttribute(answer, "glossary", false)) _glossaryActive = true;
    double scale = XmlUtils::GetDoubleAttribute(answer, StoryXml::IconScale, 1);
    if (scale > 1) {
      // Splits the enlargement between text and picture so that their product stays the requested
      // scale. For 4, the text gets (4 - 1) / 3 + 1 = 2 and the picture 4 / 2 = 2. A scale of 1 or
      // less leaves the text scale alone. The question has one text scale, so the last enlarged
      // answer sets it.
      _answerTextScale = (scale - 1) / PictureToTextGrowth + 1;
      scale /= _answerTextScale;
    }

    const Ref<TalkingWord> picture = MakeGlossaryWord("", TimeCode());
    picture->SetIcon(icon, scale, TalkingWord::ParseIconPlacement(answer), false);
    // The picture and the empty word after it have no text to speak, so both look up the silent
    // recording instead of a term.
    words.push_back(WithRecording(picture, vocabulary, actor, Silence));
    words.push_back(WithRecording(Make<Word>("", false, false), vocabulary, actor, Silence));
  }

  const std::string term = XmlUtils::GetAttribute(answer, Term);
  words.push_back(WithRecording(MakeGlossaryWord(term, std::nullopt), vocabulary, Actor(), term));
  const auto phrase = Make<Phrase>(term, std::nullopt, std::move(words), /*line=*/true, TermSpacing,
                                   /*indent=*/true);
  return Make<Paragraph>(term, std::vector{phrase}, std::string());
}

void Question::AddChoice(pugi::xml_node answer, Ref<Paragraph> choice) {
  // Stored before the status is looked at, so wrong choices and surplus correct ones are offered
  // too.
  _choices.push_back(choice);
  if (!EqualsIgnoreCase(XmlUtils::GetAttribute(answer, StoryXml::Status),
                        StoryXml::StatusCorrect)) {
    return;
  }
  // The first correct answer stays. A second one is logged and remains a choice, but `IsCorrect`
  // is false for it.
  if (_answer) {
    Error::WriteLine("more than one correct answer: {}: {}", ToString(), Xml::InnerText(answer));
  } else {
    _answer = std::move(choice);
  }
}

void Question::ReadWithoutAnswer(pugi::xml_node item) {
  if (EqualsIgnoreCase(XmlUtils::GetAttribute(item, "type"), "record")) {
    // With no attribute and no choices the limit is 5. An attribute of 3 gives 3, with or without
    // choices. Choices without the attribute give the fallback 0, so the item is not one to talk
    // about.
    const bool takesDefault = !item.attribute(MaxRecordAttribute) && _choices.empty();
    _maxRecord =
        takesDefault ? DefaultMaxRecord : XmlUtils::GetIntAttribute(item, MaxRecordAttribute, 0);
  } else if (_type != Opinion && _type != SupportOpinion) {
    Error::WriteLine("Missing answer in test! " + Id());
  }
}

void Question::MakeBold() {
  for (const Ref<Phrase>& phrase : GetPhrases()) {
    for (const Ref<Word>& word : phrase->GetWords()) word->SetBold(true);
  }
}

// Only the last choice is tested for the fixed phrase, in any letter case, and before the order
// changes. So A, B, C, "All of the above" may become C, A, B, "All of the above". The early return
// is needed because `back()` must not be called on an empty vector.
void Question::Shuffle() {
  if (_choices.empty()) return;
  const Ref<Paragraph> last = _choices.back();
  const bool staysLast = Contains(ToLower(last->ToString()), "all of the above");
  if (staysLast) _choices.pop_back();
  NumberUtils::Shuffle(_choices);
  if (staysLast) _choices.push_back(last);
}

}  // namespace Vesk
