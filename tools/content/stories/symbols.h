#pragma once

#include <map>
#include <string>
#include <string_view>

#include "content/stories/outline.h"

namespace Content {

/// A picture that is shown with a word.
struct Symbol {
  std::string file;     ///< Its name in the folder of symbols.
  std::string picture;  ///< Its name in the picture library, or that of a drawing of ours.
  bool belongsToStory = false;
  SourceLocation where;
  /// The catalogue's group of its picture, when not the shared one.
  std::string group;
};

/// Symbols by the words that they are shown with.
class SymbolTable {
 public:
  /// Adds the lines "symbol word word: picture" below `list`. Those of a story, which `story`
  /// names, take the place of earlier symbols for the same words; `group` lists their pictures
  /// apart from the shared ones. Throws `SourceError` when `list` has a word twice.
  void Add(const Outline& list, std::string_view story = {}, std::string_view group = {});

  /// The symbol of a word in lower case, or of its owner if it ends in "'s"; null if it has none.
  const Symbol* Find(std::string_view word) const;
  /// The same, but throws `SourceError` if it has none.
  const Symbol& Get(std::string_view word, const SourceLocation& where) const;

 private:
  std::map<std::string, Symbol, std::less<>> _symbols;
};

/// The library's name for a picture that a source gives as an emoji. Other names stay as they are.
std::string PictureName(std::string_view text);

}  // namespace Content
