#pragma once

#include <string>
#include <vector>

#include "content/stories/studio.h"

namespace Content {

/// A word that is explained, and practised on a flash card.
struct GlossaryEntry {
  std::vector<std::string> forms;  ///< The word, then other forms of it that the text uses.
  Passage definition;
  Symbol symbol;
};

/// Reads the lines "word form form: definition" below `list`. Throws `SourceError` unless they fill
/// one or two decks of four cards, each card with a picture of its own.
std::vector<GlossaryEntry> ParseGlossary(const Outline& list, const SymbolTable& symbols);

/// Writes the glossary as `xml`, with its recording, and those of its words.
void WriteGlossary(Studio& studio, const std::vector<GlossaryEntry>& entries, Voice voice,
                   const Asset& xml);

}  // namespace Content
