#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/stories/outline.h"

namespace Content {

/// One word of a text that is read aloud.
struct Word {
  std::string shown;    ///< With its punctuation and typographic quotes.
  std::string plain;    ///< In lower case, without punctuation and hyphens: the program's own key.
  std::string key;      ///< The name of its recording: `plain`, unless the source respells it.
  std::string spoken;   ///< One or more tokens for the synthesiser.
  std::string pause;    ///< The punctuation mark that the synthesiser sees after them, if any.
  bool onCard = false;  ///< In square brackets: the student has to put it into its place.
  std::optional<std::string> chosenSymbol;  ///< In braces; empty braces ask for no symbol.

  std::string symbolFile;   ///< Set when symbols are given out.
  std::string glossaryKey;  ///< Set when a glossary explains the word.
};

/// A sentence, or a named piece of one.
struct Phrase {
  std::string Text() const;

  std::string id;
  std::vector<Word> words;
  bool endsSentence = true;
};

/// The text of one source line, which becomes one paragraph.
struct Passage {
  std::string Text() const;
  /// The words of all phrases.
  std::vector<Word> Words() const;
  /// The text of each run of words in square brackets.
  std::vector<std::string> Cards() const;

  SourceLocation where;
  bool isBullet = false;
  std::vector<Phrase> phrases;
};

/// Cuts text into sentences and words, and reads the marks that docs/content.md describes.
/// Throws `SourceError` for an empty text and for anything that the voices would stumble on.
Passage ParsePassage(std::string_view text, const SourceLocation& where);
Passage ParsePassage(const Outline& line);

/// What the synthesiser is given to say a word, or the whole of a short text.
std::string SpokenText(const Word& word);
std::string SpokenText(const Passage& passage);

}  // namespace Content
