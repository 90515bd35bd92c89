/*
 * Encodes text for a standard font and describes that font by name alone.
 */
#include "pdf/fonts/pdf_predefined_font.h"

#include "base/unicode.h"
#include "pdf/fonts/glyph_converter.h"
#include "pdf/text_adapter.h"

namespace Quillet {

std::string PdfPredefinedFont::GetText() const {
  return StandardFontObject(ObjectId, FontNumber(), FontDefinition().FontName);
}

std::string PdfPredefinedFont::EncodeText(std::string_view text) const {
  std::string bytes;
  for (const char16_t unit : ToUtf16(text)) {
    // Units up to 0xFF become one raw byte; others become the characters of an octal escape, or
    // nothing if they have no code. The euro sign thus adds four characters.
    if (unit <= 0xFF) {
      bytes += static_cast<char>(unit);
    } else {
      bytes += GlyphConverter::PdfCodeFromUnicode(unit);
    }
  }
  return bytes;
}

std::string PdfPredefinedFont::ShownText(std::string_view text) const {
  // Escaped first, so that the backslashes of the encoding stay single.
  return EncodeText(TextAdapter::CheckText(text));
}

bool PdfPredefinedFont::CanShow(char16_t unit) const {
  // Must accept just what `EncodeText` can write, because cleaning and widths depend on it.
  return unit <= 0xFF || !GlyphConverter::PdfCodeFromUnicode(unit).empty();
}

}  // namespace Quillet
