/*
 * Refuses a part whose text overflows its space, whose topics cannot be used, or whose length or
 * reading grade is out of range. CheckPart tests the pages first and, when there are topics, hands
 * them to a WritingChecker, which works down from topic to opinion to the sentences that support
 * it. The first broken rule throws a SourceError with its place in the source, so one run reports
 * one problem. CheckLengthAndLevel stands apart and shares no state with CheckPart.
 */
#include "content/stories/part_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "content/core/source_text.h"
#include "content/stories/reading_level.h"

namespace Content {
namespace {

// Both ends of each range pass: 8 and 12 pages or 200 and 350 words are accepted, and so is a
// grade of exactly 3.5.
constexpr size_t FewestPages = 8;
constexpr size_t MostPages = 12;
constexpr size_t FewestWords = 200;
constexpr size_t MostWords = 350;
constexpr double HighestGrade = 3.5;

// Wraps each paragraph by itself and adds up the lines, so a short last line still costs a whole
// one. Headings count as well, because this walks all paragraphs and not Body().
void CheckPage(const Page& page, const TextFit& fit) {
  if (page.paragraphs.size() > Room::PageParagraphs) {
    throw SourceError(page.where, fmt::format("a page holds {} paragraphs", Room::PageParagraphs));
  }
  int lines = 0;
  for (const Passage& paragraph : page.paragraphs) {
    lines += fit.CountLines(paragraph.Text(), Room::PageWidth);
  }
  if (lines > Room::PageLines) {
    throw SourceError(page.where, fmt::format("this page takes {} lines, and has room for {}",
                                              lines, Room::PageLines));
  }
}

void CheckChapter(const Topic& topic, const std::vector<Page>& pages) {
  // Pages that start no chapter hold an empty optional, which equals no number, so they are not
  // counted. With no pages the count is 0 and this throws, so back() below has a page to return.
  if (std::ranges::count(pages, topic.chapter, &Page::chapter) != 1) {
    throw SourceError(topic.where, fmt::format("exactly one page must start chapter or section {}",
                                               topic.chapter));
  }
  // Next closes a topic's pop-up, and the last page has no Next.
  if (pages.back().chapter == topic.chapter) {
    throw SourceError(pages.back().where, "a topic cannot start on the last page");
  }
}

void CheckCards(const Passage& sentence, const TextFit& fit) {
  const std::vector<std::string> cards = sentence.Cards();
  if (cards.empty() || cards.size() > Room::Cards) {
    throw SourceError(sentence.where, fmt::format("put 1 to {} cards in [brackets]", Room::Cards));
  }
  std::set<std::string> seen;
  for (const std::string& card : cards) {
    // Case and a closing full stop or comma are ignored, because Cards() keeps the punctuation of
    // the shown words: "Dog." and "dog" are the same card.
    if (!seen.insert(ToLower(card.substr(0, card.find_last_not_of(".,") + 1))).second) {
      throw SourceError(sentence.where, fmt::format("two cards read \"{}\"", card));
    }
    if (fit.Width(card) > Room::CardTextWidth) {
      throw SourceError(sentence.where, fmt::format("\"{}\" does not fit on a card", card));
    }
  }
  if (fit.CountLinesWithCards(sentence, Room::CardWidth, Room::WritingWidth) >
      Room::SentenceLines) {
    throw SourceError(sentence.where, "with its boxes, this sentence reaches down to the cards");
  }
}

/// Whether the pages give the word a capital in the middle of a sentence.
bool IsName(const Word& word, const Part& part) {
  for (const Passage& paragraph : part.Body()) {
    for (const Phrase& phrase : paragraph.phrases) {
      const auto isSame = [&](const Word& other) {
        return other.plain == word.plain && other.shown.front() == word.shown.front();
      };
      // The first word of a sentence has a capital anyway and proves nothing, so the search begins
      // at the second. For a reason that starts with "The", "saw the dog" in the pages agrees in
      // the plain word but not in T and t, so it is no name; for "Maria", "saw Maria" makes it
      // one.
      if (std::any_of(phrase.words.begin() + 1, phrase.words.end(), isSame)) return true;
    }
  }
  return false;
}

class WritingChecker {
 public:
  WritingChecker(const Part& part, const std::vector<std::string>& names, const TextFit& fit)
      : _part(part), _names(names), _fit(fit) {}

  void CheckTopic(const Topic& topic) const {
    if (topic.kind != "character" && topic.kind != "idea" && topic.kind != "setting") {
      throw SourceError(topic.where, "a topic is a \"character\", an \"idea\" or a \"setting\"");
    }
    CheckChapter(topic, _part.pages);
    _fit.Require(topic.name, 1, Room::PromptWidth / 2, "a topic's name");
    _fit.Require(topic.prompt, Room::ChapterPromptLines, Room::PromptWidth, "the pop-up");
    CheckCards(topic.introduction, _fit);
    for (const Opinion& opinion : topic.opinions) CheckOpinion(topic, opinion);
  }

 private:
  void CheckOpinion(const Topic& topic, const Opinion& opinion) const {
    _fit.Require(opinion.sentence, 1, Room::ChoiceWidth, "an opinion");
    CheckCards(opinion.sentence, _fit);
    // Collects introduction, opinion, both reasons and conclusion as one run of text, so the limit
    // applies to their total length and not to each sentence.
    std::string text = topic.introduction.Text() + ' ' + opinion.sentence.Text();
    for (const Reason& reason : opinion.reasons) {
      CheckChosenSentence(reason.sentence);
      CheckFirstWord(reason.sentence);
      text += ' ' + reason.sentence.Text();
    }
    CheckChosenSentence(opinion.conclusion);
    text += ' ' + opinion.conclusion.Text();
    if (_fit.CountLines(text, Room::WritingWidth) > Room::ReadBackLines) {
      throw SourceError(opinion.sentence.where, "the five sentences do not fit on one page");
    }
  }

  // The sentence needs at least two phrases: the first is measured as the beginning and the second
  // as a choice, each as a passage of its own because their widths and line limits differ.
  void CheckChosenSentence(const Passage& sentence) const {
    CheckCards(sentence, _fit);
    const auto piece = [&](size_t index) {
      return Passage{sentence.where, false, {sentence.phrases.at(index)}};
    };
    _fit.Require(piece(0), 1, Room::PromptWidth, "the beginning of the sentence");
    _fit.Require(piece(1), Room::ChoiceLines, Room::ChoiceWidth, "a choice");
  }

  /// A reason follows "You think", and loses its capital there unless it begins with a listed name.
  void CheckFirstWord(const Passage& sentence) const {
    const Word& first = sentence.phrases.front().words.front();
    if (IsName(first, _part) && std::ranges::find(_names, first.shown) == _names.end()) {
      throw SourceError(sentence.where, fmt::format("add {} to the story's names", first.shown));
    }
  }

  const Part& _part;
  const std::vector<std::string>& _names;
  const TextFit& _fit;
};

}  // namespace

void CheckPart(const Part& part, const std::vector<std::string>& names, const TextFit& fit) {
  for (const Page& page : part.pages) CheckPage(page, fit);
  if (part.topics.empty()) return;

  const Topic& first = part.topics.front();
  const Topic& second = part.topics.back();
  // A part with a single topic is refused here too: front() and back() are then the same object,
  // so the kinds are equal.
  if (first.kind == second.kind || first.chapter == second.chapter) {
    throw SourceError(second.where, "the two topics must differ in kind and in chapter");
  }
  const WritingChecker checker(part, names, fit);
  checker.CheckTopic(first);
  checker.CheckTopic(second);
}

void CheckLengthAndLevel(const Part& part) {
  if (part.pages.size() < FewestPages || part.pages.size() > MostPages) {
    throw SourceError(part.where, fmt::format("a part has {} to {} pages, not {}", FewestPages,
                                              MostPages, part.pages.size()));
  }
  const std::vector<Passage> body = part.Body();
  size_t words = 0;
  // Body() leaves out the headings, so they count neither towards the words nor towards the grade.
  for (const Passage& paragraph : body) words += paragraph.Words().size();
  if (words < FewestWords || words > MostWords) {
    throw SourceError(part.where, fmt::format("a part has {} to {} words, not {}", FewestWords,
                                              MostWords, words));
  }
  if (const double grade = ReadingGrade(body); grade > HighestGrade) {
    throw SourceError(part.where, fmt::format("the reading grade is {:.1f}, above {}: use shorter "
                                              "sentences and words",
                                              grade, HighestGrade));
  }
}

}  // namespace Content
