/*
 * Folds words to a plain lower-case key, so "café" becomes "cafe"; lowering comes first because
 * the table lists only small letters.
 */
#include "resources/languages/spoken_name.h"

#include <utility>

#include "base/strings.h"

namespace Quendry {

std::string SpokenName(std::string_view words) {
  static constexpr std::pair<std::string_view, std::string_view> Folds[] = {
      {"àáâãäå", "a"}, {"ç", "c"},    {"èéêë", "e"}, {"ìíîï", "i"}, {"ñ", "n"},
      {"ðòóôõö", "o"}, {"ùúûü", "u"}, {"ýÿ", "y"},   {"þ", "b"}};
  // Each accented letter in the table takes two bytes in UTF-8; one of another length would be cut
  // apart.
  constexpr size_t LetterBytes = 2;

  std::string name = ToLower(words);
  for (const auto& [accented, plain] : Folds) {
    for (size_t i = 0; i < accented.size(); i += LetterBytes) {
      name = Replace(name, accented.substr(i, LetterBytes), plain);
    }
  }
  return name;
}

}  // namespace Quendry
