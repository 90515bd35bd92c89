#pragma once

#include <string>
#include <string_view>

/// Ties a character's PostScript glyph name, its Unicode value and its code in WinAnsiEncoding
/// together. What the table lacks gives 0 or the empty text; of a name's two values the first wins.
namespace Quillet::GlyphConverter {

int UnicodeFromGlyph(std::string_view glyphName);
std::string GlyphFromUnicode(int unicodeIndex);

/// The code as an octal escape, such as "\200" for the euro sign.
std::string PdfCodeFromUnicode(int unicodeIndex);
std::string PdfCodeFromGlyph(std::string_view glyphName);

}  // namespace Quillet::GlyphConverter
