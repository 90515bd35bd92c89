#pragma once

#include <memory>
#include <string_view>

#include "content/stories/passage.h"

struct hb_font_t;

namespace Content {

inline constexpr std::string_view PageFontFile =
    "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";

/// Measures text in the font of the pages, and breaks it into lines as the program's screens do.
/// Widths are in layout units. Jobs may measure at the same time.
class TextFit {
 public:
  /// Throws `SourceError` when the font is not installed.
  explicit TextFit(const std::filesystem::path& fontFile);

  /// The room that the words of `text` take in a line, with the gaps between and around them.
  double Width(std::string_view text) const;

  /// The number of lines that `text` takes when they are `width` wide.
  int CountLines(std::string_view text, double width) const;

  /// The same for a sentence in which a box of `cardWidth` stands for each card.
  int CountLinesWithCards(const Passage& sentence, double cardWidth, double width) const;

  /// Throws `SourceError` when the passage takes more than `lines`; `place` names where it is
  /// shown.
  void Require(const Passage& passage, int lines, double width, std::string_view place) const;

 private:
  double Advance(std::string_view text) const;
  double WordWidth(std::string_view word) const;

  std::shared_ptr<hb_font_t> _font;
};

/// The room that the program's screens have for text. Lines are a little shorter here than on the
/// screen, so that a difference in rounding cannot push a word over.
namespace Room {

inline constexpr double PageWidth = 740;
inline constexpr int PageLines = 4;
inline constexpr size_t PageParagraphs = 3;

/// A prompt of the writing pop-up, and one of its choices.
inline constexpr double PromptWidth = 605;
inline constexpr double ChoiceWidth = 560;
inline constexpr int ChoiceLines = 2;
/// The pop-up that opens a chapter.
inline constexpr int ChapterPromptLines = 4;

/// The page on which a sentence is put together, and on which the whole text is read back.
inline constexpr double WritingWidth = 715;
inline constexpr int SentenceLines = 3;
inline constexpr int ReadBackLines = 7;
inline constexpr double CardWidth = 210;
inline constexpr double CardTextWidth = 190;
inline constexpr size_t Cards = 4;

/// Symbols closer than this, centre to centre, would overlap.
inline constexpr double SymbolSpacing = 50;

}  // namespace Room
}  // namespace Content
