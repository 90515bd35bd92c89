#pragma once

#include <bitset>

#include "pdf/fonts/pdf_abstract_font.h"

namespace Quillet {

/// A TrueType font, embedded with only the glyphs that the document uses. Glyph indexes serve as
/// the codes in a page's text, two bytes each.
class PdfTrueTypeFont : public PdfAbstractFont {
 public:
  PdfTrueTypeFont(PdfFontDefinition definition, int fontNumber, std::string fontFile)
      : PdfAbstractFont(std::move(definition), fontNumber, DocumentFontEncoding::IdentityH),
        _fontFile(std::move(fontFile)) {}

  const CharacterMetric& GetMetric(char16_t unit) const {
    return FontDefinition().FontMetrics[unit];
  }

  std::string EncodeText(std::string_view text) const override;
  std::string ShownText(std::string_view text) const override;
  void AddCharacters(std::string_view text) override;

  int DescriptorObjectId() const { return ObjectId + 1; }
  int DescendantObjectId() const { return ObjectId + 2; }
  int ToUnicodeObjectId() const { return ObjectId + 3; }
  int StreamObjectId() const { return ObjectId + 4; }
  int ObjectCount() const override { return 5; }
  void WriteObjects(ObjectWriter& writer) const override;

  std::string GetText() const override;
  std::string GetFontDescriptorText() const;
  std::string GetFontDescendantText() const;
  std::string GetToUnicodeText() const;

  /// The font program for the characters used so far. Throws `PdfBadFontFileException`.
  std::string CreateFontSubset() const;

 protected:
  bool CanShow(char16_t unit) const override { return GlyphOf(unit) != 0; }

 private:
  int GlyphOf(char16_t unit) const { return GetMetric(unit).CharacterMapping; }
  std::string EscapedName() const;
  void AddWidths(Lines& object) const;
  void AddRanges(Lines& map) const;

  std::string _fontFile;
  /// In the order of their glyphs.
  std::u16string _usedCharacters;
  std::bitset<0x10000> _isUsed;
};

}  // namespace Quillet
