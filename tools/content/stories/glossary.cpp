/*
 * Reads a glossary from its outline and writes it out as one narrated XML document. Parsing looks
 * each word up among the symbols and checks the deck as a whole. Writing then adds the definitions
 * to a single narration in the order of the entries, and has the head words recorded separately
 * afterwards.
 */
#include "content/stories/glossary.h"

#include <fmt/format.h>

#include <set>

#include "content/core/source_text.h"
#include "content/stories/narration.h"

namespace Content {
namespace {

constexpr size_t CardsInDeck = 4;

}  // namespace

std::vector<GlossaryEntry> ParseGlossary(const Outline& list, const SymbolTable& symbols) {
  list.Allow({"word"});
  std::vector<GlossaryEntry> entries;
  std::set<std::string> pictures;
  for (const Outline& line : list.children) {
    if (line.arguments.empty() || line.arguments.front() != ToLower(line.arguments.front())) {
      throw SourceError(line.where, "expected \"word\", the word in lower case, and its meaning");
    }
    const Symbol& symbol = symbols.Get(line.arguments.front(), line.where);
    // insert() reports false when the picture is already in the set, which is how a duplicate is
    // noticed.
    if (!pictures.insert(symbol.picture).second) {
      throw SourceError(line.where, "another word of this glossary has the same picture");
    }
    entries.push_back({line.arguments, ParsePassage(line), symbol});
  }
  if (entries.size() != CardsInDeck && entries.size() != 2 * CardsInDeck) {
    throw SourceError(list.where, "a glossary has four or eight words");
  }
  return entries;
}

void WriteGlossary(Studio& studio, const std::vector<GlossaryEntry>& entries, Voice voice,
                   const Asset& xml) {
  Narration narration("glossary", voice);
  std::vector<Word> cardWords;
  for (const GlossaryEntry& entry : entries) {
    // The head word is parsed like any text to obtain its key. ParseGlossary has made sure that
    // every entry has at least one form.
    const Word word = ParsePassage(entry.forms.front(), entry.definition.where).Words().front();
    cardWords.push_back(word);

    const pugi::xml_node element =
        narration.AddParagraph(narration.Root(), "entry", entry.definition);
    SetAttribute(element, "key", word.key);
    // The forms "run ran runs" give "ran,runs". A word without other forms gives an empty string,
    // for which SetAttribute adds no attribute.
    SetAttribute(element, "alt",
                 fmt::format("{}", fmt::join(entry.forms.begin() + 1, entry.forms.end(), ",")));
    SetAttribute(element, "icon", studio.Draw(entry.symbol));
  }
  narration.Write(studio, xml);
  studio.RecordWords(voice, cardWords);
}

}  // namespace Content
