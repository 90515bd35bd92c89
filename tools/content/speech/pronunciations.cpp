/*
 * Reads a table of words and their sounds, and picks out the entries that a text needs. Each line
 * is checked as it is read, and the first faulty one throws with its place, so a finished table
 * holds known sounds only. The entries come back sorted and without repeats, whatever the order of
 * the words in the text.
 */
#include "content/speech/pronunciations.h"

#include <fmt/core.h>

#include <regex>

#include "content/core/source_text.h"

namespace Content {
namespace {

// A vowel needs its stress digit and a consonant takes none: "ih1" passes, "ih" and "v1" do not.
bool IsSound(const std::string& name) {
  static const std::regex sound(
      "(aa|ae|ah|ao|aw|ax|ay|eh|er|ey|ih|iy|ow|oy|uh|uw)[01]"
      "|ch|dh|hh|jh|ng|sh|th|zh|[bdfgklmnprstvwyz]");
  return std::regex_match(name, sound);
}

}  // namespace

Pronunciations::Pronunciations(const std::filesystem::path& table) {
  for (const SourceLine& line : ReadTable(table)) {
    const std::vector<std::string> fields = Split(line.text, ':');
    if (fields.size() != 2 || fields[1].empty()) {
      throw SourceError(line.where, "expected \"word: sounds\"");
    }
    for (const std::string& sound : SplitWords(fields[1])) {
      if (!IsSound(sound)) throw SourceError(line.where, fmt::format("no sound \"{}\"", sound));
    }
    if (!_entries.emplace(fields[0], fields[1]).second) {
      throw SourceError(line.where, fmt::format("\"{}\" is listed twice", fields[0]));
    }
  }
}

Pronunciations::Entries Pronunciations::For(std::string_view text) const {
  Entries found;
  for (const std::string& token : SplitWords(text)) {
    // "live," is looked up as "live". Without punctuation the search gives `npos`, and the whole
    // token stays.
    std::string_view word = std::string_view(token).substr(0, token.find_first_of(".,!?:;"));
    // The synthesisers take the ending off a possessive before they look the word up.
    if (word.ends_with("'s")) word.remove_suffix(2);
    if (const auto entry = _entries.find(word); entry != _entries.end()) found.insert(*entry);
  }
  return found;
}

}  // namespace Content
