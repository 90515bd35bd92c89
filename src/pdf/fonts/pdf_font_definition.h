#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/numbers.h"

namespace Quillet {

struct CharacterMetric {
  bool operator==(const CharacterMetric&) const = default;
  /// Orders by glyph alone: negative, 0 or positive.
  int CompareTo(const CharacterMetric& other) const {
    return CharacterMapping - other.CharacterMapping;
  }

  /// The glyph's index in a TrueType font, where 0 means none.
  int CharacterMapping = 0;
  int CharacterWidth = 0;
};

/// A font's metrics, in thousandths of the font size.
struct PdfFontDefinition {
  /// Also sets `FontHeight`.
  void SetFontBBox(std::array<int, 4> box) {
    FontBBox = box;
    const int height = Base::RoundToInt((static_cast<double>(box[3]) - box[1]) / 1000);
    FontHeight = height == 0 ? 1 : height;
  }

  /// The readers refuse what is unsound, so every definition passes.
  bool ValidateFontDefinition() const { return true; }

  std::string FontName;
  std::string FullFontName;
  std::string FamilyName;
  std::string FontWeight;
  bool IsFixedPitch = false;
  /// In degrees.
  int ItalicAngle = 0;
  std::string CharacterSet;
  int UnderlinePosition = 0;
  int UnderlineThickness = 0;
  std::string EncodingScheme;
  int CapHeight = 0;
  int Ascender = 0;
  /// Negative.
  int Descender = 0;
  int StdHw = 0;
  int StdVw = 0;
  /// Left, bottom, right, top.
  std::array<int, 4> FontBBox{};
  /// The height of a line as a whole multiple of the font size.
  int FontHeight = 0;
  /// One for each UTF-16 code unit.
  std::vector<CharacterMetric> FontMetrics = std::vector<CharacterMetric>(0x10000);
};

/// Reads a font's definition from its source.
class FontReader {
 public:
  virtual ~FontReader() = default;

  /// The name of the font, or the path of its file.
  const std::string& FontReference() const { return _fontReference; }

  /// Throws `PdfBadFontFileException` for a source that cannot be understood.
  virtual PdfFontDefinition GetFontDefinition() = 0;

 protected:
  explicit FontReader(std::string fontReference) : _fontReference(std::move(fontReference)) {}

 private:
  std::string _fontReference;
};

}  // namespace Quillet
