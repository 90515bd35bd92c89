/*
 * Decides which words of a passage show a symbol. It measures where each word's centre falls,
 * gathers the words that have a symbol, and places them greedily from the most important down,
 * skipping one that comes too close to a symbol already placed.
 */
#include "content/stories/symbol_placement.h"

#include <algorithm>
#include <cmath>

namespace Content {
namespace {

// The order matters: the sort compares these values, and a later one wins.
enum class Rank { Shared, OfStory, Wanted };

struct Candidate {
  size_t word = 0;
  double centre = 0;
  const Symbol* symbol = nullptr;
  Rank rank = Rank::Shared;
};

const Symbol* SymbolOf(const Word& word, const SymbolTable& symbols, const SourceLocation& where) {
  if (word.chosenSymbol) {
    // An empty choice means that the text wants no symbol here, even if the table has one.
    return word.chosenSymbol->empty() ? nullptr : &symbols.Get(*word.chosenSymbol, where);
  }
  return symbols.Find(word.glossaryKey.empty() ? word.plain : word.glossaryKey);
}

Rank RankOf(const Word& word, const Symbol& symbol) {
  if (word.chosenSymbol || !word.glossaryKey.empty()) return Rank::Wanted;
  return symbol.belongsToStory ? Rank::OfStory : Rank::Shared;
}

}  // namespace

std::vector<const Symbol*> PlaceSymbols(const Passage& passage, const SymbolTable& symbols,
                                        const TextFit& fit) {
  const std::vector<Word> words = passage.Words();
  std::vector<Candidate> candidates;
  double x = 0;
  for (size_t index = 0; index < words.size(); ++index) {
    const double width = fit.Width(words[index].shown);
    if (const Symbol* symbol = SymbolOf(words[index], symbols, passage.where)) {
      candidates.push_back({index, x + width / 2, symbol, RankOf(words[index], *symbol)});
    }
    // Words without a symbol take up room too. Positions run on as if the passage were one long
    // line.
    x += width;
  }
  std::ranges::sort(candidates, std::greater(), [](const Candidate& candidate) {
    return std::pair(candidate.rank, candidate.word);
  });

  std::vector<const Symbol*> placed(words.size());
  for (const Candidate& candidate : candidates) {
    const auto isInTheWay = [&](const Candidate& other) {
      return placed[other.word] != nullptr &&
             std::abs(other.centre - candidate.centre) < Room::SymbolSpacing;
    };
    // With equal ranks and centres at 0, 40 and 80, the word at 80 is placed first, 40 is too
    // close to it, and 0 is placed because 40 was left out. A distance of exactly the spacing is
    // enough.
    if (std::ranges::none_of(candidates, isInTheWay)) placed[candidate.word] = candidate.symbol;
  }
  return placed;
}

}  // namespace Content
