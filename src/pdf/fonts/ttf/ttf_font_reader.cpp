/*
 * Builds a font definition from the bytes of a TrueType file. GetFontDefinition indexes the
 * tables, then fills the definition step by step: names, general metrics, and last the glyph and
 * width of each mapped character. "head" comes before the steps that depend on its units per em.
 * Any table that is missing or unsound ends the whole read with an exception.
 */
#include "pdf/fonts/ttf/ttf_font_reader.h"

#include <algorithm>
#include <optional>

#include "base/files.h"
#include "base/strings.h"
#include "pdf/exceptions.h"
#include "pdf/fonts/ttf/cmap_table.h"
#include "pdf/fonts/ttf/metric_tables.h"
#include "pdf/fonts/ttf/table_directory.h"

namespace Quillet {
namespace {

using namespace Base;

/// Marks a font as a subset.
constexpr const char* kSubsetPrefix = "BBCDEE+";

/// Turns the font's own units into thousandths of its size.
struct Scale {
  // Division truncates toward zero: 1229 units of a 2048-unit em give 1229000 / 2048 = 600. The
  // divisor must not be 0, which ReadFontHeaderTable ensures.
  int operator()(int value) const { return value * 1000 / unitsPerEm; }
  int unitsPerEm;
};

// Collects the family, full and PostScript names; a font without all three is refused.
void ReadNamesTable(AdvancedFileStream table, PdfFontDefinition& font) {
  constexpr int kFamilyId = 1;
  constexpr int kFullNameId = 4;
  constexpr int kPostScriptId = 6;
  const int count = table.SetPosition(2).ReadUShortBe();
  const int storage = table.ReadUShortBe();
  std::map<int, std::string> names;
  // Stops as soon as all three names are there. Until then, a later record with the same id
  // replaces the earlier one, whatever its language.
  for (int i = 0; i < count && names.size() < 3; ++i) {
    const int platform = table.ReadUShortBe();
    const int encoding = table.ReadUShortBe();
    // The two bytes passed over are the language.
    const int id = table.SkipBytes(2).ReadUShortBe();
    const int length = table.ReadUShortBe();
    const int offset = table.ReadUShortBe();
    if (id != kFamilyId && id != kFullNameId && id != kPostScriptId) continue;
    // Name texts lie in a storage area whose offset counts from the table's start. Slicing leaves
    // `table` at the next record.
    AdvancedFileStream text = table.Slice(storage + offset, length);
    // Unicode and Windows names are UTF-16, as are those of platform 2 with encoding 1; the others
    // are read as one byte per character.
    const bool isUtf16 = platform == 0 || platform == 3 || (platform == 2 && encoding == 1);
    names[id] = isUtf16 ? text.ReadUnicodeString(length) : text.ReadString(length);
  }
  if (names.size() < 3) throw PdfBadFontFileException();
  font.FontName = kSubsetPrefix + Replace(names[kPostScriptId], " ", "");
  font.FullFontName = names[kFullNameId];
  font.FamilyName = names[kFamilyId];
}

void SetMetrics(const FontHeaderTable& head, const OSTable& os, const PostScriptTable& post,
                PdfFontDefinition& font) {
  const Scale scale{head.UnitsPerEm};
  font.SetFontBBox({scale(head.XMin), scale(head.YMin), scale(head.XMax), scale(head.YMax)});
  font.Ascender = scale(os.STypoAscender);
  font.Descender = scale(os.STypoDescender);
  font.CapHeight = scale(os.SCapHeight);
  font.ItalicAngle = ToInt(post.ItalicAngle);
  font.UnderlinePosition = post.UnderlinePosition;
  font.UnderlineThickness = post.UnderlineThickness;
  font.IsFixedPitch = post.IsFixedPitch;
}

/// Never empty. The glyphs after these have the last width.
std::vector<int> ReadGlyphWidths(const TableDirectory& tables, int numberOfHMetrics, Scale scale) {
  // ReadCharacters takes the last width for glyphs beyond the list, so there has to be one.
  if (numberOfHMetrics == 0) throw PdfBadFontFileException();
  AdvancedFileStream metrics = tables.Open("hmtx");
  std::vector<int> widths(numberOfHMetrics);
  for (int& width : widths) {
    width = scale(metrics.ReadUShortBe());
    // Passes over the left side bearing, the second half of each four-byte record.
    metrics.SkipBytes(2);
  }
  return widths;
}

// The result points into `maps`, so it is valid only as long as that vector is.
const CmapTable* GetCmap(const std::vector<CmapTable>& maps, int platformId, int encodingId) {
  const auto found = std::ranges::find_if(maps, [=](const CmapTable& map) {
    return map.PlatformId == platformId && map.EncodingId == encodingId;
  });
  return found == maps.end() ? nullptr : &*found;
}

void ReadCharacters(const TableDirectory& tables, const HorizontalHeaderTable& hhea, Scale scale,
                    PdfFontDefinition& font) {
  const std::vector<int> widths = ReadGlyphWidths(tables, hhea.NumberOfHMetrics, scale);
  // Without "maxp" the number of widths stands in for the number of glyphs, and it then limits
  // which glyphs the character maps may name.
  const int glyphCount = tables.Find("maxp") ? tables.Open("maxp").SetPosition(4).ReadUShortBe()
                                             : static_cast<int>(widths.size());
  const std::vector<CmapTable> maps = ReadCmap(tables.Open("cmap"), glyphCount);
  const CmapTable* windowsUnicode = GetCmap(maps, 3, 1);
  // The Windows Unicode map takes precedence; the Macintosh Roman one is used only when the font
  // has no such map.
  const CmapTable* chosen = windowsUnicode ? windowsUnicode : GetCmap(maps, 1, 0);
  if (!chosen) throw PdfCmapNotSupportedException();
  for (const auto& [code, glyph] : chosen->Mapping) {
    // With 3 widths, glyph 7 gets widths[2]. ReadCmap has already kept out glyphs beyond the glyph
    // count.
    font.FontMetrics[code] = {glyph, widths[std::min<size_t>(glyph, widths.size() - 1)]};
  }
}

}  // namespace

TtfFontReader::TtfFontReader(const std::string& path) : FontReader(path) {
  if (!EndsWithIgnoreCase(path, ".ttf")) throw PdfBadFontFileException();
  try {
    _fontFile = Files::Read(path);
  } catch (const FileError& failure) {
    // The current exception exists only inside this handler; it is handed on as the cause.
    throw PdfGenericIoException(failure.what(), std::current_exception());
  }
}

PdfFontDefinition TtfFontReader::GetFontDefinition() {
  // The directory looks into `_fontFile` and lives only during this call; each call parses the
  // file anew.
  const TableDirectory tables(_fontFile);
  PdfFontDefinition font;
  ReadNamesTable(tables.Open("name"), font);
  const FontHeaderTable head = ReadFontHeaderTable(tables.Open("head"));
  const HorizontalHeaderTable hhea = ReadHorizontalHeaderTable(tables.Open("hhea"));
  const OSTable os = ReadOsTable(tables.Open("os/2"), head.UnitsPerEm);
  const PostScriptTable post = ReadPostScriptTable(tables.Open("post"));
  SetMetrics(head, os, post, font);
  ReadCharacters(tables, hhea, Scale{head.UnitsPerEm}, font);
  return font;
}

}  // namespace Quillet
