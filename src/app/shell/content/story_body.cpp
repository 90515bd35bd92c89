/*
 * Divides a story's body into pages and works out which pages make up its preview. Paragraphs are
 * styled in the document first and then read, so the reader sees the added attributes. A page
 * closes when it is full or when the next paragraph asks for a new one. Faults in the markup or in
 * the preview list are logged, and reading goes on with what can be used.
 */
#include "app/shell/content/story_body.h"

#include <utility>

#include "app/shell/content/story_xml.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "frame/logs/error.h"
#include "frame/utils/xml_utils.h"

namespace Vesk::StoryBody {
namespace {

// An upper limit: a new-page mark can close a page earlier.
constexpr size_t ParagraphsPerPage = 3;
/// Leaves room for the symbols over the words.
constexpr const char* LineHeight = "4.5";
constexpr const char* SymbolScale = "1.25";

// Looks only at direct children, which is why `ApplyStyle` calls it for the paragraph and again
// for each phrase. Words without an icon are left alone; for the others any placement or scale in
// the file is overwritten.
void PutSymbolsOnTop(pugi::xml_node parent) {
  for (const pugi::xml_node word : parent.children(StoryXml::Word)) {
    if (XmlUtils::GetAttribute(word, StoryXml::Icon).empty()) continue;
    Xml::SetAttribute(word, StoryXml::IconPlacement, StoryXml::IconPlacementTop);
    Xml::SetAttribute(word, StoryXml::IconScale, SymbolScale);
  }
}

// A refrain is expected to name a voice that differs from the body's. Both faults are only logged,
// and the paragraph is still shown.
void CheckRefrainActor(pugi::xml_node paragraph, const std::string& bodyActor) {
  const std::string actor = XmlUtils::GetAttribute(paragraph, StoryXml::Actor);
  if (actor.empty()) {
    Error::WriteLine("RepeatPhrase actor not set! " + MarkupOf(paragraph));
  } else if (actor == bodyActor) {
    Error::WriteLine("RepeatPhrase actor same as body! " + MarkupOf(paragraph));
  }
}

void ApplyStyle(pugi::xml_node paragraph, const std::string& bodyActor) {
  const std::string style = XmlUtils::GetAttribute(paragraph, StoryXml::Style);
  const bool opensChapter = style == StoryXml::ChapterStart;
  const bool isRefrain = style == StoryXml::RepeatPhrase;
  if (opensChapter || isRefrain) Xml::SetAttribute(paragraph, StoryXml::Center, StoryXml::True);
  // The paragraph's own page was decided from the file as written, before this mark.
  if (opensChapter) Xml::SetAttribute(paragraph, StoryXml::NewPage, StoryXml::True);
  if (isRefrain) CheckRefrainActor(paragraph, bodyActor);

  Xml::SetAttribute(paragraph, StoryXml::LineHeight, LineHeight);
  PutSymbolsOnTop(paragraph);
  for (const pugi::xml_node phrase : paragraph.children(StoryXml::Phrase)) {
    if (opensChapter) Xml::SetAttribute(phrase, StoryXml::Bold, StoryXml::True);
    PutSymbolsOnTop(phrase);
  }
}

}  // namespace

void ReadPages(pugi::xml_node body, const ContentReader& reader, std::vector<StoryPage>& pages) {
  StoryPage page;
  for (const pugi::xml_node child : body.children()) {
    // Comments and loose text between paragraphs are passed over without a log entry.
    if (child.type() != pugi::node_element) continue;
    if (child.name() != std::string_view(StoryXml::P)) {
      Error::WriteLine("Story.ParseBody Unknown element: " + MarkupOf(child));
      continue;
    }

    // Seven unmarked paragraphs give pages of 3, 3 and 1. If the second is marked, the first page
    // holds one paragraph and the rest are counted afresh, giving 1, 3 and 3.
    const bool startsPage = page.size() >= ParagraphsPerPage ||
                            XmlUtils::GetBoolAttribute(child, StoryXml::NewPage, false);
    // A mark on the very first paragraph must not produce a blank page, hence the test for
    // emptiness. `exchange` hands over the full page and leaves an empty one to go on with.
    if (startsPage && !page.empty()) pages.push_back(std::exchange(page, {}));
    ApplyStyle(child, reader.Actor);
    page.push_back(reader.Read(child));
  }
  // The last page is seldom closed by a following paragraph, so it is added here; an empty body
  // adds none.
  if (!page.empty()) pages.push_back(std::move(page));
}

// A list with no pieces, such as "" or ",", falls back to the first five pages.
std::vector<int> ReadPreview(const std::string& preview, const std::string& title) {
  const std::vector<std::string> pieces = Split(preview, ',', SplitOptions::SkipEmpty);
  if (pieces.empty()) {
    Error::WriteLine(
        (preview.empty() ? "Story missing preview pages! " : "Story has invalid preview! ") +
        title);
    return {1, 2, 3, 4, 5};
  }

  std::vector<int> numbers;
  for (const std::string& piece : pieces) {
    const int previous = numbers.empty() ? 0 : numbers.back();
    const std::optional<int> number = ParseInt(piece);
    if (!number) {
      Error::WriteLine("Story's preview not a valid number! " + title);
    } else if (*number <= previous) {
      Error::WriteLine("Story's preview is out of order! " + title);
    }
    // An unreadable piece becomes the page after the previous one: "2,x,7" gives 2, 3, 7. A number
    // out of order is logged but kept, so callers can't rely on a rising list. Adding 1.0 does the
    // sum in floating point, where the largest int can't overflow.
    numbers.push_back(number.value_or(ToInt(previous + 1.0)));
  }
  return numbers;
}

}  // namespace Vesk::StoryBody
