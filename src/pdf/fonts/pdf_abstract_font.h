#pragma once

#include "pdf/fonts/pdf_font_definition.h"
#include "pdf/object_text.h"

namespace Quillet {

class ObjectWriter;

enum class DocumentFontEncoding { WinAnsiEncoding, IdentityH, IdentityV };

/// A font of a document. Texts are UTF-8, and what the font cannot show is left out of them.
class PdfAbstractFont : public IWritable {
 public:
  /// The n of the font's name "/Fn" in a page's resources.
  int FontNumber() const { return _fontNumber; }
  const PdfFontDefinition& FontDefinition() const { return _definition; }
  DocumentFontEncoding EncodingType() const { return _encodingType; }

  /// The bytes that select the text's glyphs.
  virtual std::string EncodeText(std::string_view text) const = 0;
  /// The text encoded and escaped, as it stands between the parentheses of a text operator.
  virtual std::string ShownText(std::string_view text) const = 0;
  std::string CleanText(std::string_view text) const;

  /// In points, rounded half to even.
  int GetWordWidth(std::string_view word, int fontSize) const;

  /// The cleaned word when it fits; otherwise its longest start that fits with "..." after it, or
  /// the empty text.
  std::string CropWord(std::string_view word, int maxLength, int fontSize) const;

  /// Tells an embedded font which glyphs it must carry.
  virtual void AddCharacters(std::string_view text) {}

  /// The font's objects in the file, numbered on from `ObjectId`.
  virtual int ObjectCount() const { return 1; }
  virtual void WriteObjects(ObjectWriter& writer) const;

  int ObjectId = 0;

 protected:
  PdfAbstractFont(PdfFontDefinition definition, int fontNumber, DocumentFontEncoding encodingType)
      : _definition(std::move(definition)), _fontNumber(fontNumber), _encodingType(encodingType) {}

  virtual bool CanShow(char16_t unit) const = 0;
  virtual int WidthOf(char16_t unit) const { return _definition.FontMetrics[unit].CharacterWidth; }

 private:
  PdfFontDefinition _definition;
  int _fontNumber;
  DocumentFontEncoding _encodingType;
};

}  // namespace Quillet
