/*
 * Queues one job for each of the narrators' source files. A job reads its file as an outline,
 * checks it where a check exists, turns it into a Narration and writes that, which also records
 * it. The checks come first, so a faulty source stops its job before any speech is requested for
 * it. Outline labels become XML element names through AddLine and AddChildren, which call each
 * other to follow the nesting. The separate phrases take a shorter path: they go straight to the
 * studio as recordings, without an XML document.
 */
#include "content/stories/narrators.h"

#include <fmt/format.h>

#include "content/core/source_text.h"
#include "content/stories/glossary.h"
#include "content/stories/narration.h"
#include "content/stories/narrator_checks.h"

namespace Content {
namespace {

/// She gives the lessons, whoever reads the story.
constexpr Voice Teacher = Voice::Lessa;

Asset SoundsFile(std::string_view name) {
  return Asset::Builtin(fmt::format("Sounds/{}", name));
}

std::filesystem::path SourceFile(const Studio& studio, std::string_view name) {
  return studio.compiler.sources / "narrators" / name;
}

void AddChildren(Narration& narration, pugi::xml_node parent, const Outline& source);

/// A line becomes the element that its label names, and plain text a "p".
pugi::xml_node AddLine(Narration& narration, pugi::xml_node parent, const Outline& line) {
  // A sentence under this label is added straight to the parent, without an element around its
  // phrase.
  if (line.label == "phrase") return narration.AddSentence(parent, ParsePassage(line));
  const char* name = line.label.empty() ? "p" : line.label.c_str();
  if (line.children.empty()) return narration.AddParagraph(parent, name, ParsePassage(line));
  const pugi::xml_node element = parent.append_child(name);
  AddChildren(narration, element, line);
  return element;
}

void AddChildren(Narration& narration, pugi::xml_node parent, const Outline& source) {
  for (const Outline& line : source.children) {
    const pugi::xml_node element = AddLine(narration, parent, line);
    // For a "phrase" line this replaces an id that the sentence itself may have set. Argument()
    // throws if the line has more than one argument.
    if (!line.arguments.empty()) SetAttribute(element, "id", line.Argument());
  }
}

/// The lesson tells an example's kind by the first letter of its id.
void AddExamples(const Studio& studio, Narration& narration) {
  const Outline source = ReadOutline(SourceFile(studio, "examples.txt"));
  CheckExamples(source, studio.fit);
  pugi::xml_node examples = narration.Root().append_child("examples");
  for (const Outline& pool : source.children) {
    const pugi::xml_node element = examples.append_child(pool.label.c_str());
    // Numbering starts again in each pool, so the ids run "opinion-1", "opinion-2", then
    // "reason-1". CheckExamples admits only labels with different first letters, on which the
    // lesson relies.
    int number = 0;
    for (const Outline& line : pool.children) {
      SetAttribute(narration.AddSentence(element, ParsePassage(line)), "id",
                   fmt::format("{}-{}", pool.label, ++number));
    }
  }
}

void WriteQuestionPrompts(Studio& studio, const Outline& source) {
  CheckQuestionPrompts(source);
  for (Voice voice : AllVoices) {
    Narration narration("questions", voice);
    AddChildren(narration, narration.Root(), source);
    narration.Write(studio, SoundsFile(ToLower(NameOf(voice)) + "Questions.xml"));
  }
}

void WritePreTeachLesson(Studio& studio, const Outline& source) {
  CheckPreTeachLesson(source);
  Narration narration("lesson", Teacher);
  // The order of these two calls is also the order in the recording: the activities are spoken
  // first, then the examples.
  AddChildren(narration, narration.Root().append_child("activities"), source);
  AddExamples(studio, narration);
  narration.Write(studio, SoundsFile("preTeach.xml"));
}

void WriteLessonGlossary(Studio& studio, const Outline& source) {
  WriteGlossary(studio, ParseGlossary(source, studio.symbols), Teacher,
                SoundsFile("lessaGlossaryGame.xml"));
}

void WriteWritingPrompts(Studio& studio, const Outline& source,
                         const std::vector<std::string>& names) {
  CheckWritingPrompts(source, studio.fit);
  Narration narration("writing", Teacher);
  // The names are joined by commas. With no names the string is empty and the attribute is left
  // out.
  SetAttribute(narration.Root(), "keepCapital", fmt::format("{}", fmt::join(names, ",")));
  AddChildren(narration, narration.Root(), source);
  AddExamples(studio, narration);
  narration.Write(studio, SoundsFile("lessaWriting.xml"));
}

// The section's text is the beginning of each file name, and a line's argument the end: the text
// "Sounds/hello_" and the argument "again" give "Sounds/hello_again.mp3". Only the first
// placeholder is replaced. A section for both narrators needs one, or their recordings would get
// the same names.
void WritePhrasesOf(Studio& studio, Voice voice, const Outline& section) {
  constexpr std::string_view Placeholder = "{narrator}";
  std::string prefix = section.text;
  if (const size_t at = prefix.find(Placeholder); at != std::string::npos) {
    prefix.replace(at, Placeholder.size(), ToLower(NameOf(voice)));
  }
  std::vector<Speech> recordings;
  for (const Outline& line : section.children) {
    const Passage phrase = ParsePassage(line);
    recordings.push_back({Asset::Builtin(prefix + line.Argument() + ".mp3"), SpokenText(phrase)});
  }
  studio.WriteSpeech(voice, recordings);
}

void WritePhrases(Studio& studio, const Outline& source) {
  source.Allow({"recordings"});
  for (const Outline& section : source.children) {
    section.Allow({"say"});
    // The arguments of a section name its narrators, and each of them records all of its lines.
    for (const std::string& name : section.arguments) {
      WritePhrasesOf(studio, ParseVoice(name, section.where), section);
    }
  }
}

}  // namespace

void AddNarrators(const std::shared_ptr<Studio>& studio, std::vector<std::string> names) {
  // The job holds copies of the pointer, the path and the function, because it may run after
  // AddNarrators has returned. Its share in the pointer keeps the studio alive until then.
  const auto add = [&](std::string_view name, std::function<void(Studio&, const Outline&)> write) {
    const std::filesystem::path file = SourceFile(*studio, name);
    studio->compiler.jobs.Add({file}, [studio, file, write] { write(*studio, ReadOutline(file)); });
  };
  // The names move into the function itself, so that they too last as long as the job.
  add("writing.txt", [names = std::move(names)](Studio& shared, const Outline& source) {
    WriteWritingPrompts(shared, source, names);
  });
  add("pre-teach.txt", WritePreTeachLesson);
  add("lesson-glossary.txt", WriteLessonGlossary);
  add("questions.txt", WriteQuestionPrompts);
  add("phrases.txt", WritePhrases);
}

}  // namespace Content
