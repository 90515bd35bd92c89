/*
 * Builds a part of a story from its outline: pages, preview, glossary and topics. The order
 * matters, because the later steps search the finished pages and write into them: glossary words
 * get the key of their entry, and a sentence quoted by a hint gets an id. Topics are parsed top
 * down, through opinions to reasons, with the part passed along so that the hints can be marked.
 * Anything that breaks the expected form throws a SourceError at its line.
 */
#include "content/stories/part.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "content/core/source_text.h"

namespace Content {
namespace {

constexpr std::array NumberNames = {"one",     "two",       "three",    "four",     "five",
                                    "six",     "seven",     "eight",    "nine",     "ten",
                                    "eleven",  "twelve",    "thirteen", "fourteen", "fifteen",
                                    "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};

// The range is tested before the cast, as converting a double that does not fit an int is
// undefined. Written as a negation, the test also refuses NaN. A fraction such as 2.5 fails
// because it differs from 2.
int ParseCount(std::string_view text, const SourceLocation& where) {
  const double number = ParseNumber(text, where);
  if (!(number >= 1 && number <= NumberNames.size()) || number != static_cast<int>(number)) {
    throw SourceError(where, fmt::format("expected a number from 1 to {}", NumberNames.size()));
  }
  return static_cast<int>(number);
}

Page ParsePage(const Outline& source) {
  source.Allow({""});
  Page page{source.where, {}, {}};
  if (source.label != "page") {
    const int number = ParseCount(source.Argument(), source.where);
    // "chapter 3: The Storm" gives the paragraph "Chapter 3(three): The Storm". A section keeps
    // its number in `chapter` too, but its heading is the text alone.
    const std::string lead = source.label == "chapter" ? fmt::format("Chapter {}({}): ", number,
                                                                     NumberNames.at(number - 1))
                                                       : "";
    page.chapter = number;
    page.paragraphs.push_back(ParsePassage(lead + source.text, source.where));
  } else if (!source.text.empty()) {
    throw SourceError(source.where, "a page's paragraphs stand on lines of their own");
  }
  // The heading does not count: a chapter or section needs at least one line below it.
  if (source.children.empty()) throw SourceError(source.where, "the page is empty");
  for (const Outline& paragraph : source.children)
    page.paragraphs.push_back(ParsePassage(paragraph));
  return page;
}

// Accepts a passage of exactly one phrase, so a sentence that is divided into several is refused
// as well. The default beginning is empty and fits every sentence.
Passage ParseSentence(const Outline& line, std::string_view beginning = {}) {
  Passage sentence = ParsePassage(line);
  if (sentence.phrases.size() != 1 || !sentence.Text().ends_with('.')) {
    throw SourceError(line.where, "expected one sentence with a full stop");
  }
  if (!sentence.Text().starts_with(beginning)) {
    throw SourceError(line.where, fmt::format("this begins with \"{}\"", Trim(beginning)));
  }
  return sentence;
}

/// Cuts a sentence into what the narrator says and what the student chooses.
Passage SplitAfter(Passage sentence, std::string_view lastSaid) {
  const std::vector<Word> words = sentence.Words();
  const auto last = std::ranges::find(words, lastSaid, &Word::plain);
  if (last == words.end() || last + 1 == words.end()) {
    throw SourceError(sentence.where,
                      fmt::format("this needs \"{}\" and words after it", lastSaid));
  }
  sentence.phrases = {{"instruction", {words.begin(), last + 1}, false},
                      {"choice", {last + 1, words.end()}, true}};
  return sentence;
}

// The part's pages must be complete by now, as the hint is looked up in them and marks one of
// their sentences.
Reason ParseReason(const Outline& source, Part& part) {
  source.Allow({"hint"});
  return {SplitAfter(ParseSentence(source), "because"), part.MarkHint(source.One("hint"))};
}

Opinion ParseOpinion(const Outline& source, Part& part) {
  source.Allow({"reason", "conclusion"});
  const std::vector<const Outline*> reasons = source.Exactly(2, "reason");
  return {ParseSentence(source, "I think "),
          {ParseReason(*reasons[0], part), ParseReason(*reasons[1], part)},
          SplitAfter(ParseSentence(source.One("conclusion"), "In conclusion, "), "conclusion")};
}

Topic ParseTopic(const Outline& source, Part& part) {
  source.Allow({"chapter", "think", "intro", "opinion"});
  const Outline& chapter = source.One("chapter");
  const std::vector<const Outline*> opinions = source.Exactly(2, "opinion");
  Topic topic{source.where,
              source.Argument(),
              ParseCount(chapter.text, chapter.where),
              ParseSentence(source),
              ParsePassage(source.One("think")),
              ParseSentence(source.One("intro"), "I will write about "),
              {ParseOpinion(*opinions[0], part), ParseOpinion(*opinions[1], part)}};
  topic.name.phrases.front().id = "name";
  return topic;
}

// Pages count from 1, and without a line the preview is the first page. Numbers must rise
// strictly: "2,4" passes, while "4,2" and "2,2" are refused.
std::vector<int> ParsePreview(const Outline* line, size_t pageCount) {
  if (line == nullptr) return {1};
  std::vector<int> pages;
  for (const std::string& number : Split(line->text, ',')) {
    const int page = ParseCount(number, line->where);
    if (std::cmp_greater(page, pageCount) || (!pages.empty() && page <= pages.back())) {
      throw SourceError(line->where, "list pages of this part, in order");
    }
    pages.push_back(page);
  }
  return pages;
}

// Page::Body() has to give access to the page's own paragraphs here, since the keys are written
// through it. Every form gets the key of the entry's first form. If two entries share a form, the
// later entry replaces the key of the earlier one.
void MarkGlossaryWords(const GlossaryEntry& entry, std::vector<Page>& pages) {
  bool occurs = false;
  for (Page& page : pages) {
    for (Passage& paragraph : page.Body()) {
      for (Phrase& phrase : paragraph.phrases) {
        for (Word& word : phrase.words) {
          if (std::ranges::find(entry.forms, word.plain) == entry.forms.end()) continue;
          word.glossaryKey = entry.forms.front();
          occurs = true;
        }
      }
    }
  }
  if (!occurs) throw SourceError(entry.definition.where, "the pages never use this word");
}

}  // namespace

// Collects copies of the paragraphs, so changes to the result do not reach the pages.
std::vector<Passage> Part::Body() const {
  std::vector<Passage> body;
  for (const Page& page : pages) std::ranges::copy(page.Body(), std::back_inserter(body));
  return body;
}

// Finds the one phrase that contains the quoted words, gives it an id and returns that id for the
// hint. The pointers into the pages stay valid because nothing is added to them here.
std::string Part::MarkHint(const Outline& quote) {
  const std::string words = ParsePassage(quote).Text();
  std::vector<Phrase*> found;
  int number = 0;
  for (Page& page : pages) {
    for (Passage& paragraph : page.Body()) {
      for (Phrase& phrase : paragraph.phrases) {
        // Counting stops at the first match and includes it, so words in the fifth phrase of the
        // part's body give "sentence-5". The search itself goes on, to find out whether the quote
        // is ambiguous.
        if (found.empty()) ++number;
        if (phrase.Text().find(words) != std::string::npos) found.push_back(&phrase);
      }
    }
  }
  if (found.size() != 1) {
    throw SourceError(quote.where, fmt::format("a hint quotes exactly one sentence, and {} hold "
                                               "these words",
                                               found.size()));
  }
  // The id depends only on the position, so two hints that quote the same sentence share it. An id
  // the phrase had before is replaced.
  return found.front()->id = fmt::format("sentence-{}", number);
}

Part ParsePart(const Outline& source, const SymbolTable& symbols) {
  source.Allow(
      {"title", "icon", "preview", "chapter", "section", "page", "glossary", "topic", "questions"});
  Part part;
  part.where = source.where;
  if (const Outline* title = source.Optional("title")) part.title = ParsePassage(*title);
  // One pass over all children keeps the three kinds of page in the order of the source, which
  // separate searches by label would lose.
  for (const Outline& child : source.children) {
    if (child.label == "page" || child.label == "chapter" || child.label == "section") {
      part.pages.push_back(ParsePage(child));
    }
  }
  part.previewPages = ParsePreview(source.Optional("preview"), part.pages.size());

  part.glossary = ParseGlossary(source.One("glossary"), symbols);
  for (const GlossaryEntry& entry : part.glossary) MarkGlossaryWords(entry, part.pages);

  // A part has either questions or exactly two topics. With questions, the count of 0 makes any
  // topic an error.
  for (const Outline* topic : source.Exactly(source.Optional("questions") ? 0 : 2, "topic")) {
    part.topics.push_back(ParseTopic(*topic, part));
  }
  return part;
}

}  // namespace Content
