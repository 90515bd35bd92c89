#include "pdf/fonts/glyph_converter.h"

#include <fmt/format.h>

#include <unordered_map>

#include "pdf/fonts/win_ansi.h"

namespace Quillet::GlyphConverter {
namespace {

struct Row {
  std::string_view glyph;
  char16_t unicode;
};

constexpr Row kRows[] = {
#include "glyph_rows.inc"  // Made by scripts/make-glyph-table.
};

struct Lookups {
  Lookups() {
    for (const Row& row : kRows) {
      // `emplace` keeps an existing key, so the order of the rows decides which of several names
      // or values is found. The views stay valid because the rows are constants that live as long
      // as the program.
      uniToGlyph.emplace(row.unicode, row.glyph);
      glyphToUni.emplace(row.glyph, row.unicode);
    }
  }

  std::unordered_map<int, std::string_view> uniToGlyph;
  std::unordered_map<std::string_view, int> glyphToUni;
};

const Lookups& Table() {
  static const Lookups lookups;
  return lookups;
}

/// The character of WinAnsiEncoding that stands in for a variant, a capital accent or a small
/// capital. Any other character stands for itself.
char16_t PlainForm(char16_t unit) {
  constexpr std::pair<char16_t, char16_t> kStandIns[] = {
      {0x00A0, u' '}, {0x00AD, u'-'}, {0x02C9, u'¯'}, {0x03BC, 0x00B5},
      {0x2219, u'·'}, {0xF6C9, u'´'}, {0xF6CB, u'¨'}, {0xF6CE, u'`'},
      {0xF6D0, u'¯'}, {0xF6FA, u'œ'}, {0xF6FD, u'š'}, {0xF6FF, u'ž'}};
  for (const auto& [variant, plain] : kStandIns) {
    if (unit == variant) return plain;
  }
  const bool smallCapital =
      (unit >= 0xF761 && unit <= 0xF77A) || (unit >= 0xF7E0 && unit <= 0xF7FF);
  // The low byte is the ordinary small letter: 0xF761 becomes 0x61, "a".
  return smallCapital ? unit & 0xFF : unit;
}

}  // namespace

int UnicodeFromGlyph(std::string_view glyphName) {
  const auto found = Table().glyphToUni.find(glyphName);
  return found == Table().glyphToUni.end() ? 0 : found->second;
}

std::string GlyphFromUnicode(int unicodeIndex) {
  const auto found = Table().uniToGlyph.find(unicodeIndex);
  return found == Table().uniToGlyph.end() ? "" : std::string(found->second);
}

std::string PdfCodeFromUnicode(int unicodeIndex) {
  // Checked on the full `int` before the cast narrows it. The keys come from 16-bit units, so
  // 0x10041 is refused here rather than being cut down to 0x41.
  if (!Table().uniToGlyph.contains(unicodeIndex)) return "";
  const std::optional<int> code = WinAnsiCode(PlainForm(static_cast<char16_t>(unicodeIndex)));
  return code ? fmt::format("\\{:o}", *code) : "";
}

std::string PdfCodeFromGlyph(std::string_view glyphName) {
  return PdfCodeFromUnicode(UnicodeFromGlyph(glyphName));
}

}  // namespace Quillet::GlyphConverter
