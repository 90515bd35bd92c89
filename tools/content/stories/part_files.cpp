/*
 * Turns one parsed part into its files: the story text with any questions, a second text for the
 * writing topics if there are some, and a glossary. Write works on its own copy of the part,
 * because giving out symbols and marking hints both change the passages. Both have to happen
 * before the pages are added to a Narration, which is built up piece by piece and written once it
 * is complete.
 */
#include "content/stories/part_files.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/stories/narration.h"
#include "content/stories/questions.h"
#include "content/stories/symbol_placement.h"

namespace Content {
namespace {

/// Lessa's prompts run on into the topics' words, so one voice has to speak both.
constexpr Voice WritingVoice = Voice::Lessa;

void AddOpener(Narration& narration, const Story& story, const Part& part) {
  const pugi::xml_node opener = narration.Root().append_child("ePubOpener");
  SetAttribute(narration.AddParagraph(opener, "p", story.title), "style", "title");
  SetAttribute(narration.AddParagraph(opener, "p", story.byline), "style", "byline");
  if (part.title)
    SetAttribute(narration.AddParagraph(opener, "p", *part.title), "style", "partTitle");
}

void AddPage(Narration& narration, pugi::xml_node body, const Page& page, const Part& part) {
  const pugi::xml_node first = narration.AddParagraph(body, "p", page.paragraphs.front());
  SetAttribute(first, "newPage", "true");
  if (page.chapter) SetAttribute(first, "style", "ChapterStart");
  // The program covers every page with such an id with a topic's pop-up.
  if (std::ranges::find(part.topics, page.chapter, &Topic::chapter) != part.topics.end()) {
    // A match means that the page has a number, since an empty optional equals no topic's chapter,
    // so there is a value to read. A topic for chapter 3 gives its page the id "chapter-3".
    SetAttribute(first, "id", fmt::format("chapter-{}", *page.chapter));
  }
  for (const Passage& paragraph : std::span(page.paragraphs).subspan(1)) {
    narration.AddParagraph(body, "p", paragraph);
  }
}

void AddOpinion(Narration& narration, pugi::xml_node element, const Opinion& opinion) {
  narration.AddParagraph(element, "opinion", opinion.sentence);
  const auto& [first, second] = opinion.reasons;
  SetAttribute(narration.AddParagraph(element, "reason1", first.sentence), "id", first.hintId);
  SetAttribute(narration.AddParagraph(element, "reason2", second.sentence), "id", second.hintId);
  narration.AddParagraph(element, "conclusion", opinion.conclusion);
}

void AddTopic(Narration& narration, pugi::xml_node element, const Topic& topic) {
  // The kind serves as the id, which stays distinct because CheckPart refuses two topics of the
  // same kind.
  SetAttribute(element, "id", topic.kind);
  SetAttribute(element, "chapter", std::to_string(topic.chapter));
  narration.AddParagraph(element, "choice", topic.name);
  narration.AddParagraph(element, "instruction", topic.prompt);
  narration.AddParagraph(element, "intro", topic.introduction);
  AddOpinion(narration, element.append_child("opinion1"), topic.opinions[0]);
  AddOpinion(narration, element.append_child("opinion2"), topic.opinions[1]);
}

}  // namespace

// A book's part is named after its chapter folder and lies below the story's: story "a" with
// folder "b" gives the name "b" and the folder "a/b". A single story ignores the index. _folder
// reads _name, which is set before it because the class declares it first. The studio and the
// story are kept by reference and must outlive this object.
PartFiles::PartFiles(Studio& studio, const Story& story, size_t index)
    : _studio(studio),
      _story(story),
      _name(story.IsBook() ? story.chapterFolders.at(index) : story.name),
      _folder(story.IsBook() ? story.name + '/' + _name : story.name) {}

Asset PartFiles::File(std::string_view name) const {
  return StoryAsset(_story.name, fmt::format("{}/{}", _folder, name));
}

void PartFiles::Write(Part part, const Outline* questions) const {
  for (Page& page : part.pages) {
    for (Passage& paragraph : page.Body()) Illustrate(paragraph);
  }
  // Of a student's five sentences only this one is never a choice, where a picture would give the
  // right answer away.
  for (Topic& topic : part.topics) Illustrate(topic.introduction);

  WriteText(part, questions);
  if (!part.topics.empty()) WriteTopics(part);
  WriteGlossary(_studio, part.glossary, _story.narrator,
                File(part.topics.empty() ? "glossary.xml" : "glossary - writing.xml"));
}

void PartFiles::Illustrate(Passage& passage) const {
  const std::vector<const Symbol*> symbols = PlaceSymbols(passage, _story.symbols, _studio.fit);
  size_t next = 0;
  for (Phrase& phrase : passage.phrases) {
    for (Word& word : phrase.words) {
      // The list is read as one entry per word in reading order, null where a word gets no symbol.
      // The index therefore moves on for null entries too, and runs on from phrase to phrase.
      if (const Symbol* symbol = symbols.at(next++)) word.symbolFile = _studio.Draw(*symbol);
    }
  }
}

void PartFiles::WriteText(Part& part, const Outline* questions) const {
  // Reading the questions marks their hints in the pages, so it comes first.
  std::vector<Question> parsed;
  if (questions != nullptr) parsed = ParseQuestions(*questions, part, _story.symbols);

  Narration narration("story", _story.narrator);
  SetAttribute(narration.Root(), "id", _folder);
  SetAttribute(narration.Root(), "preview", fmt::format("{}", fmt::join(part.previewPages, ",")));
  AddOpener(narration, _story, part);
  const pugi::xml_node body = narration.Root().append_child("body");
  for (const Page& page : part.pages) AddPage(narration, body, page, part);
  if (!parsed.empty()) AddQuestions(_studio, narration, parsed);
  narration.Write(_studio, File(_name + ".xml"));

  for (const Question& question : parsed) {
    if (!question.accolade) continue;
    // An accolade is not part of the narration and gets its own recording, such as
    // "correct/sequence1.mp3" in the part's folder.
    _studio.WriteSpeech(_story.narrator, {{File("correct/" + question.kind + ".mp3"),
                                           SpokenText(*question.accolade)}});
  }
}

void PartFiles::WriteTopics(const Part& part) const {
  Narration narration("writing", WritingVoice);
  const std::string introduction = fmt::format("Write your opinion about {}.", _story.name);
  // The story's name goes through ParsePassage like source text, so it must consist of words that
  // can be read there; a bare number in it would throw at the part's place.
  narration.AddParagraph(narration.Root(), "introduction", ParsePassage(introduction, part.where));
  AddTopic(narration, narration.Root().append_child("topic1"), part.topics.front());
  AddTopic(narration, narration.Root().append_child("topic2"), part.topics.back());
  narration.Write(_studio, File(_name + " - writing.xml"));
}

}  // namespace Content
