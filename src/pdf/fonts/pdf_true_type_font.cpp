/*
 * Embeds a TrueType font reduced to the characters a document uses. `AddCharacters` collects them
 * in glyph order, and `WriteObjects` then writes the font, its descriptor, its descendant with the
 * widths, the map back to Unicode and the subset of the font file. All texts must be added before
 * the objects are written, or their glyphs will be missing from the widths, the map and the
 * subset. Shown text consists of glyph numbers, not character codes.
 */
#include "pdf/fonts/pdf_true_type_font.h"

#include <algorithm>

#include "base/unicode.h"
#include "pdf/file_structure.h"
#include "pdf/fonts/ttf/ttf_font_subset.h"
#include "pdf/text_adapter.h"

namespace Quillet {

std::string PdfTrueTypeFont::EncodeText(std::string_view text) const {
  std::string bytes;
  for (const char16_t unit : ToUtf16(text)) {
    const int glyph = GlyphOf(unit);
    // Glyph 0 means that the font has none for this unit, so nothing is written for it.
    if (glyph == 0) continue;
    // Two bytes for each glyph, high byte first: glyph 0x0123 becomes 01 23.
    bytes += static_cast<char>(glyph >> 8);
    bytes += static_cast<char>(glyph & 0xFF);
  }
  return bytes;
}

std::string PdfTrueTypeFont::ShownText(std::string_view text) const {
  // Encoded first and escaped after, the reverse of the standard fonts, because a glyph's bytes
  // can look like syntax: glyph 40 ends in 0x28, an opening parenthesis.
  return TextAdapter::CheckText(EncodeText(text));
}

void PdfTrueTypeFont::AddCharacters(std::string_view text) {
  for (const char16_t unit : ToUtf16(text)) {
    if (_isUsed[unit] || !CanShow(unit)) continue;
    _isUsed[unit] = true;
    // Keeps the list sorted by glyph, which the width groups and the code space range rely on. Two
    // units that share a glyph are both kept, the later one behind the earlier.
    const auto place = std::ranges::upper_bound(_usedCharacters, GlyphOf(unit), {},
                                                [this](char16_t used) { return GlyphOf(used); });
    _usedCharacters.insert(place, unit);
  }
}

void PdfTrueTypeFont::WriteObjects(ObjectWriter& writer) const {
  // The order must follow the object numbers, since the writer derives each number from the
  // position.
  writer.Write(GetText());
  writer.Write(GetFontDescriptorText());
  writer.Write(GetFontDescendantText());
  writer.Write(GetToUnicodeText());
  // Built before its dictionary, which states its size. That dictionary has no "endobj", as the
  // writer adds it after the stream.
  const std::string subset = CreateFontSubset();
  writer.Write(
      Lines().Add("{} 0 obj", StreamObjectId()).Add("<</Length {}>>", subset.size()).Take(),
      subset);
}

std::string PdfTrueTypeFont::EscapedName() const {
  return TextAdapter::CheckName(FontDefinition().FontName);
}

std::string PdfTrueTypeFont::GetText() const {
  return Lines::Dictionary(ObjectId)
      .Add("/Type /Font")
      .Add("/Subtype /Type0")
      .Add("/Name /F{}", FontNumber())
      .Add("/BaseFont /{}", EscapedName())
      .Add("/DescendantFonts [{} 0 R]", DescendantObjectId())
      .Add("/Encoding /Identity-H")
      .Add("/ToUnicode {} 0 R", ToUnicodeObjectId())
      .EndObject();
}

std::string PdfTrueTypeFont::GetFontDescriptorText() const {
  const PdfFontDefinition& font = FontDefinition();
  return Lines::Dictionary(DescriptorObjectId())
      .Add("/Type /FontDescriptor")
      .Add("/FontName /{}", EscapedName())
      .Add("/StemV 80")
      .Add("/Descent {}", font.Descender)
      .Add("/Ascent {}", font.Ascender)
      .Add("/ItalicAngle {}", font.ItalicAngle)
      .Add("/CapHeight {}", font.CapHeight)
      .Add("/Flags 32")
      .Add("/FontFile2 {} 0 R", StreamObjectId())
      .Add("/FontBBox [{}]", fmt::join(font.FontBBox, " "))
      .EndObject();
}

std::string PdfTrueTypeFont::GetFontDescendantText() const {
  Lines object = Lines::Dictionary(DescendantObjectId());
  object.Add("/Type /Font")
      .Add("/BaseFont /{}", EscapedName())
      .Add("/CIDSystemInfo <</Ordering (Identity)")
      .Add("/Registry (Adobe)")
      .Add("/Supplement 0")
      .Add(">>")
      .Add("/CIDToGIDMap /Identity")
      .Add("/FontDescriptor {} 0 R", DescriptorObjectId())
      .Add("/Subtype /CIDFontType2")
      .Add("/DW 1000");
  // With no characters the array is left out entirely, because `AddWidths` would close a group
  // that it never opened.
  if (!_usedCharacters.empty()) AddWidths(object);
  return object.EndObject();
}

// Puts runs of consecutive glyphs into one group. Glyphs 5, 6 and 9 with widths 600, 500 and 700
// give "/W [5[600 500]9[700]]".
void PdfTrueTypeFont::AddWidths(Lines& object) const {
  object.Append("/W [");
  // With this start value glyph 0 would pass for the continuation of a run and open no group, so
  // the first glyph must be above 0.
  int previous = -1;
  for (const char16_t unit : _usedCharacters) {
    const int glyph = GlyphOf(unit);
    object.Append(glyph == previous + 1 ? " "
                                        : fmt::format("{}{}[", previous < 0 ? "" : "]", glyph));
    object.Append(std::to_string(WidthOf(unit)));
    previous = glyph;
  }
  object.Add("]]");
}

std::string PdfTrueTypeFont::GetToUnicodeText() const {
  // The first and last glyphs bound the code space because the list is sorted; without characters
  // the full two-byte range is declared.
  const bool any = !_usedCharacters.empty();
  Lines map;
  map.Add("12 dict begin")
      .Add("begincmap")
      .Add("/CIDSystemInfo")
      .Add("<< /Registry (Adobe)")
      .Add("/Ordering (UCS)")
      .Add("/Supplement 0")
      .Add(">> def")
      .Add("/CMapName /Adobe-Identity-UCS def")
      .Add("/CMapType 2 def")
      .Add("1 begincodespacerange")
      .Add("<{:04x}><{:04x}>", any ? GlyphOf(_usedCharacters.front()) : 0,
           any ? GlyphOf(_usedCharacters.back()) : 0xFFFF)
      .Add("endcodespacerange");
  AddRanges(map);
  map.Add("endcmap").Add("CMapName currentdict /CMap defineresource pop").Append("end end");
  return HexStreamObject(ToUnicodeObjectId(), map.Take());
}

void PdfTrueTypeFont::AddRanges(Lines& map) const {
  // A CMap block may hold at most 100 entries, so 250 characters make blocks of 100, 100 and 50.
  // The count before each block must match its entries.
  constexpr size_t kMaxRangesInBlock = 100;
  for (size_t first = 0; first < _usedCharacters.size(); first += kMaxRangesInBlock) {
    const std::u16string block = _usedCharacters.substr(first, kMaxRangesInBlock);
    map.Add("{} beginbfrange", block.size());
    // Each range covers a single glyph: glyph 36 for "A" gives "<0024><0024><0041>".
    for (const char16_t unit : block)
      map.Add("<{0:04x}><{0:04x}><{1:04x}>", GlyphOf(unit), int{unit});
    map.Add("endbfrange");
  }
}

std::string PdfTrueTypeFont::CreateFontSubset() const {
  // A set, because two characters can share a glyph that the subset needs only once.
  std::set<int> glyphs;
  for (const char16_t unit : _usedCharacters) glyphs.insert(GlyphOf(unit));
  return TtfFontSubset(_fontFile, std::move(glyphs)).GetFontFileStream();
}

}  // namespace Quillet
