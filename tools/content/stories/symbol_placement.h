#pragma once

#include <vector>

#include "content/stories/passage.h"
#include "content/stories/symbols.h"
#include "content/stories/text_fit.h"

namespace Content {

/// The symbol to show above each word of the passage, or null. Where two would overlap, one is left
/// out: a symbol chosen in the text or one of a glossary word stays before one of the story's own,
/// that before a shared one, and a later word's before an earlier one's.
/// Throws `SourceError` when the text chooses a symbol that does not exist.
std::vector<const Symbol*> PlaceSymbols(const Passage& passage, const SymbolTable& symbols,
                                        const TextFit& fit);

}  // namespace Content
