/*
 * Builds the keyboard's word lists from the system's dictionary, its frequency bands and two
 * tables of our own. One ranking is made, commonest words first, and both lists are cut from its
 * front, so the longer list contains the shorter. Sorting into letter sections happens last and
 * keeps the ranking within each letter.
 */
#include "content/art/word_lists.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <unordered_set>

#include "content/core/source_text.h"

namespace Content {

namespace fs = std::filesystem;

namespace {

using Words = std::vector<std::string>;
using WordSet = std::unordered_set<std::string>;

constexpr size_t LetterCount = 26;
constexpr std::string_view Dictionary = "/usr/share/dict/american-english";
/// The dictionary's words again, in bands: ".10" holds the commonest, ".20" the next.
constexpr std::string_view BandFolder = "/usr/share/dict/scowl";

Words ReadWords(const fs::path& path) {
  Words words;
  for (const SourceLine& line : ReadTable(path)) {
    for (std::string& word : SplitWords(line.text)) words.push_back(std::move(word));
  }
  return words;
}

/// A line of one letter opens a section, so "a" cannot be listed.
bool IsListable(const std::string& word) {
  return word.size() > 1 && std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; });
}

/// Whether an entry of the unfit list names the word: exactly, or as a beginning followed by "*".
bool IsUnfit(const std::string& word, const WordSet& unfit) {
  // Tries every beginning of the word, the whole word included. An entry "cat*" rules out "cat"
  // and "cattle", while "cat" rules out that word alone.
  for (size_t length = 1; length <= word.size(); ++length) {
    if (unfit.contains(word.substr(0, length) + "*")) return true;
  }
  return unfit.contains(word);
}

Words ReadBand(int band) {
  Words words;
  for (const char* spelling : {"english", "american"}) {
    const Words part = ReadWords(fmt::format("{}/{}-words.{}", BandFolder, spelling, band));
    words.insert(words.end(), part.begin(), part.end());
  }
  // Both spellings are sorted as one band, by length and then by alphabet, so a word found in both
  // files ends up as two neighbours. RankWords drops the second.
  std::ranges::sort(words, {}, [](const std::string& word) {
    return std::pair(word.size(), std::string_view(word));
  });
  return words;
}

Words RankWords(const fs::path& folder) {
  const Words spelled = ReadWords(Dictionary);
  const Words unfitEntries = ReadWords(folder / "unfit.txt");
  const WordSet unfit(unfitEntries.begin(), unfitEntries.end());
  WordSet unused(spelled.begin(), spelled.end());

  Words ranked;
  // The order of these three sources is the ranking: a word counts where it first appears.
  for (const Words& band : {ReadWords(folder / "everyday.txt"), ReadBand(10), ReadBand(20)}) {
    for (const std::string& word : band) {
      // Erasing does two checks at once. It removes nothing if the dictionary lacks the word or an
      // earlier entry has already used it, so no word is ranked twice.
      if (IsListable(word) && !IsUnfit(word, unfit) && unused.erase(word) > 0)
        ranked.push_back(word);
    }
  }
  return ranked;
}

std::string FormatList(const Words& ranked, size_t lineCount) {
  std::array<std::string, LetterCount> sections;
  // The 26 capitals count as lines, so a list of 3000 lines holds 2974 words. If too few words
  // were ranked, at() throws and no short list is written.
  for (size_t i = 0; i < lineCount - LetterCount; ++i) {
    const std::string& word = ranked.at(i);
    // The index relies on IsListable having let through only words of small letters from a to z.
    sections.at(static_cast<size_t>(word[0] - 'a')) += word + "\n";
  }
  std::string list;
  char capital = 'A';
  // A letter without words still gets its capital, so there are always 26 sections.
  for (const std::string& section : sections) list += fmt::format("{}\n{}", capital++, section);
  return list;
}

}  // namespace

void AddWordLists(Compiler& compiler) {
  const fs::path folder = compiler.sources / "words";
  compiler.jobs.Add({folder}, [&compiler, folder] {
    const Words ranked = RankWords(folder);
    for (const size_t lineCount : {3000U, 10000U}) {
      compiler.output.Write(Asset::Builtin(fmt::format("Embedded/english-words{}.txt", lineCount)),
                            FormatList(ranked, lineCount));
    }
  });
}

}  // namespace Content
