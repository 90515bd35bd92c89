/*
 * Keeps the table from words to symbols and turns emoji into library names. Lists are added one
 * after another, and a later list replaces entries of an earlier one, so shared symbols must be
 * added before a story's own.
 */
#include "content/stories/symbols.h"

#include <fmt/format.h>
#include <glib.h>

#include <set>

namespace Content {

void SymbolTable::Add(const Outline& list, std::string_view story, std::string_view group) {
  list.Allow({"symbol"});
  std::set<std::string> listed;
  for (const Outline& line : list.children) {
    if (line.arguments.empty() || line.text.empty()) {
      throw SourceError(line.where, "expected \"symbol word: picture\"");
    }
    // The prefix keeps a story's pictures apart from shared ones of the same word: "den" in the
    // story "fox" gives "fox-den.png". All words of a line share the file named after the first.
    const std::string prefix = story.empty() ? "" : fmt::format("{}-", story);
    const Symbol symbol{prefix + line.arguments.front() + ".png", PictureName(line.text),
                        !story.empty(), line.where, std::string(group)};
    for (const std::string& word : line.arguments) {
      // `listed` covers this list alone, so a word from an earlier list is replaced without an
      // error.
      if (!listed.insert(word).second) {
        throw SourceError(line.where, fmt::format("\"{}\" already has a symbol", word));
      }
      _symbols.insert_or_assign(word, symbol);
    }
  }
}

const Symbol* SymbolTable::Find(std::string_view word) const {
  if (word.ends_with("'s")) word.remove_suffix(2);
  const auto found = _symbols.find(word);
  return found == _symbols.end() ? nullptr : &found->second;
}

const Symbol& SymbolTable::Get(std::string_view word, const SourceLocation& where) const {
  if (const Symbol* symbol = Find(word)) return *symbol;
  throw SourceError(where, fmt::format("there is no symbol for \"{}\"", word));
}

std::string PictureName(std::string_view text) {
  const std::string name(text);
  // Plain ASCII is already a name, and text that is not valid UTF-8 cannot be decoded below.
  if (g_str_is_ascii(name.c_str()) || !g_utf8_validate(name.c_str(), -1, nullptr)) return name;
  std::vector<gunichar> codes;
  for (const char* at = name.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
    codes.push_back(g_utf8_get_char(at));
  }
  // The set leaves this mark out of the name of a single character.
  constexpr gunichar ShowAsEmoji = 0xFE0F;
  if (codes.size() == 2 && codes.back() == ShowAsEmoji) codes.pop_back();
  // U+2600 U+FE0F becomes "openmoji:2600", while a longer sequence keeps all its codes, joined by
  // hyphens.
  return fmt::format("openmoji:{:04X}", fmt::join(codes, "-"));
}

}  // namespace Content
