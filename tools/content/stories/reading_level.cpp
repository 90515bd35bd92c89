/*
 * Estimates syllables from spelling patterns alone, and combines the counts of sentences, words
 * and syllables over all the passages into one school grade.
 */
#include "content/stories/reading_level.h"

#include <algorithm>
#include <regex>

#include "content/core/source_text.h"

namespace Content {

int CountSyllables(std::string_view word) {
  static const std::regex vowels("[aeiouy]+");
  // "made", "walked" and "makes", but not "little", "waited" or "boxes".
  static const std::regex silentEnding(
      "([^aeiouyl]|[aeiouyl]l)e$|[^aeiouytd]ed$|([^aeiouyscgxzhl]|[aeiouy]l)es$");
  // "radio", "trial" and "going".
  static const std::regex splitVowels("[^tsc]i[ao]|[aeiouy]ing");

  const std::string letters(word);
  const auto count = [&](const std::regex& pattern) {
    return std::distance(std::sregex_iterator(letters.begin(), letters.end(), pattern), {});
  };
  // "made" has two vowel groups less one silent ending, so 1; "radio" has two groups and one
  // split, so 3. "the" would come to 0 and is held at 1.
  return std::max(1, static_cast<int>(count(vowels) - count(silentEnding) + count(splitVowels)));
}

double ReadingGrade(const std::vector<Passage>& passages) {
  double sentences = 0;
  double words = 0;
  double syllables = 0;
  for (const Passage& passage : passages) {
    sentences += static_cast<double>(std::ranges::count_if(passage.phrases, &Phrase::endsSentence));
    for (const Word& word : passage.Words()) {
      ++words;
      // A spoken form of several tokens still counts as one word but adds the syllables of them
      // all.
      for (const std::string& token : SplitWords(word.spoken)) syllables += CountSyllables(token);
    }
  }
  return 0.39 * words / sentences + 11.8 * syllables / words - 15.59;
}

}  // namespace Content
