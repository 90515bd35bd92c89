#include "pdf/fonts/ttf/ttf_font_reader.h"

#include <algorithm>
#include <optional>

#include "base/files.h"
#include "base/strings.h"
#include "pdf/exceptions.h"
#include "pdf/fonts/ttf/cmap_table.h"
#include "pdf/fonts/ttf/table_directory.h"

namespace Quillet {
namespace {

using namespace Base;

/// Marks a font as a subset.
constexpr const char* kSubsetPrefix = "BBCDEE+";

/// Turns the font's own units into thousandths of its size.
struct Scale {
  int operator()(int value) const { return value * 1000 / unitsPerEm; }
  int unitsPerEm;
};

void ReadNamesTable(AdvancedFileStream table, PdfFontDefinition& font) {
  constexpr int kFamilyId = 1;
  constexpr int kFullNameId = 4;
  constexpr int kPostScriptId = 6;
  const int count = table.SetPosition(2).ReadUShortBe();
  const int storage = table.ReadUShortBe();
  std::map<int, std::string> names;
  for (int i = 0; i < count && names.size() < 3; ++i) {
    const int platform = table.ReadUShortBe();
    const int encoding = table.ReadUShortBe();
    const int id = table.SkipBytes(2).ReadUShortBe();
    const int length = table.ReadUShortBe();
    const int offset = table.ReadUShortBe();
    if (id != kFamilyId && id != kFullNameId && id != kPostScriptId) continue;
    AdvancedFileStream text = table.Slice(storage + offset, length);
    const bool isUtf16 = platform == 0 || platform == 3 || (platform == 2 && encoding == 1);
    names[id] = isUtf16 ? text.ReadUnicodeString(length) : text.ReadString(length);
  }
  if (names.size() < 3) throw PdfBadFontFileException();
  font.FontName = kSubsetPrefix + Replace(names[kPostScriptId], " ", "");
  font.FullFontName = names[kFullNameId];
  font.FamilyName = names[kFamilyId];
}

Scale ReadFontHeaderTable(AdvancedFileStream table, PdfFontDefinition& font) {
  const Scale scale{table.SetPosition(18).ReadUShortBe()};
  if (scale.unitsPerEm == 0) throw PdfBadFontFileException();
  table.SetPosition(36);
  std::array<int, 4> box{};
  for (int& edge : box) edge = scale(table.ReadShortBe());
  font.SetFontBBox(box);
  return scale;
}

void ReadOsTable(AdvancedFileStream table, Scale scale, PdfFontDefinition& font) {
  const bool hasCapHeight = table.ReadShortBe() >= 2;
  font.Ascender = scale(table.SetPosition(68).ReadShortBe());
  font.Descender = scale(table.ReadShortBe());
  font.CapHeight =
      scale(hasCapHeight ? table.SetPosition(88).ReadShortBe() : ToInt(scale.unitsPerEm * 0.7));
}

void ReadPostScriptTable(AdvancedFileStream table, PdfFontDefinition& font) {
  font.ItalicAngle = static_cast<int32_t>(table.SetPosition(4).ReadULongBe()) / 0x10000;
  font.UnderlinePosition = table.ReadShortBe();
  font.UnderlineThickness = table.ReadShortBe();
  font.IsFixedPitch = table.ReadULongBe() != 0;
}

/// Never empty. The glyphs after these have the last width.
std::vector<int> ReadGlyphWidths(const TableDirectory& tables, Scale scale) {
  const int numberOfHMetrics = tables.Open("hhea").SetPosition(34).ReadUShortBe();
  if (numberOfHMetrics == 0) throw PdfBadFontFileException();
  AdvancedFileStream metrics = tables.Open("hmtx");
  std::vector<int> widths(numberOfHMetrics);
  for (int& width : widths) {
    width = scale(metrics.ReadUShortBe());
    metrics.SkipBytes(2);
  }
  return widths;
}

const CmapTable* GetCmap(const std::vector<CmapTable>& maps, int platformId, int encodingId) {
  const auto found = std::ranges::find_if(maps, [=](const CmapTable& map) {
    return map.PlatformId == platformId && map.EncodingId == encodingId;
  });
  return found == maps.end() ? nullptr : &*found;
}

void ReadCharacters(const TableDirectory& tables, Scale scale, PdfFontDefinition& font) {
  const std::vector<int> widths = ReadGlyphWidths(tables, scale);
  const int glyphCount = tables.Find("maxp") ? tables.Open("maxp").SetPosition(4).ReadUShortBe()
                                             : static_cast<int>(widths.size());
  const std::vector<CmapTable> maps = ReadCmap(tables.Open("cmap"), glyphCount);
  const CmapTable* windowsUnicode = GetCmap(maps, 3, 1);
  const CmapTable* chosen = windowsUnicode ? windowsUnicode : GetCmap(maps, 1, 0);
  if (!chosen) throw PdfCmapNotSupportedException();
  for (const auto& [code, glyph] : chosen->Mapping) {
    font.FontMetrics[code] = {glyph, widths[std::min<size_t>(glyph, widths.size() - 1)]};
  }
}

}  // namespace

TtfFontReader::TtfFontReader(const std::string& path) : FontReader(path) {
  if (!EndsWithIgnoreCase(path, ".ttf")) throw PdfBadFontFileException();
  try {
    _fontFile = Files::Read(path);
  } catch (const FileError& failure) {
    throw PdfGenericIoException(failure.what(), std::current_exception());
  }
}

PdfFontDefinition TtfFontReader::GetFontDefinition() {
  const TableDirectory tables(_fontFile);
  PdfFontDefinition font;
  ReadNamesTable(tables.Open("name"), font);
  const Scale scale = ReadFontHeaderTable(tables.Open("head"), font);
  ReadOsTable(tables.Open("os/2"), scale, font);
  ReadPostScriptTable(tables.Open("post"), font);
  ReadCharacters(tables, scale, font);
  return font;
}

}  // namespace Quillet
