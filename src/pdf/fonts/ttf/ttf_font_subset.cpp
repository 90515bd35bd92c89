/*
 * Cuts a TrueType font down to the outlines that a document uses. The constructor reads where each
 * glyph lies; GetFontFileStream then widens the set of used glyphs by their components, rebuilds
 * "glyf" and "loca", copies the other tables it needs and writes a new file. The widening has to
 * come first, since a composite glyph refers to other glyphs by index and would lose its parts.
 * Indexes stay the same, so the copied "cmap" and "hmtx" still fit.
 */
#include "pdf/fonts/ttf/ttf_font_subset.h"

#include <algorithm>
#include <bit>

#include "pdf/exceptions.h"

namespace Quillet {
namespace {

/// In the order of their tags, as a font's directory wants them.
using TableList = std::map<std::string, DirectoryTable>;

// The flags of a composite glyph's component.
constexpr int kArgumentsAreWords = 0x0001;
constexpr int kHasScale = 0x0008;
constexpr int kMoreComponents = 0x0020;
constexpr int kHasXAndYScale = 0x0040;
constexpr int kHasMatrix = 0x0080;

// The number of bytes after a component's glyph index. Word arguments with one scale, flags
// 0x0009, take 4 + 2 = 6.
size_t PlacementSize(int flags) {
  const size_t scale = flags & kHasScale ? 2 : flags & kHasXAndYScale ? 4 : 0;
  return (flags & kArgumentsAreWords ? 4 : 2) + scale + (flags & kHasMatrix ? 8 : 0);
}

// Fills up to a multiple of four: 5 bytes get 3 zeros, while 8 bytes get none because of the outer
// remainder.
std::string Padded(std::string_view bytes) {
  return std::string(bytes).append((4 - bytes.size() % 4) % 4, '\0');
}

std::string WriteFontFile(const TableList& tables) {
  constexpr size_t kEntrySize = 16;
  // The header's search fields rest on the largest power of two within the number of tables. For
  // 10 tables they are 16 * 8 = 128, then 3, then 160 - 128 = 32.
  const size_t searchRange = kEntrySize * std::bit_floor(tables.size());
  AdvancedMemoryStream file;
  file.WriteULongBe(0x00010000);
  file.WriteUShortBe(tables.size());
  file.WriteUShortBe(searchRange);
  file.WriteUShortBe(std::bit_width(tables.size()) - 1);
  file.WriteUShortBe(kEntrySize * tables.size() - searchRange);

  // Offsets count from the start of the file, so the directory's full size must be known before
  // its first entry: 12 + 16 * 10 = 172 for ten tables.
  const size_t dataStart = file.Bytes().size() + kEntrySize * tables.size();
  std::string data;
  for (const auto& [tag, table] : tables) {
    file.WriteString(tag);
    file.WriteULongBe(table.Checksum);
    file.WriteULongBe(dataStart + data.size());
    // The length is the one without padding, though the next table starts after the padding.
    file.WriteULongBe(table.Bytes.size());
    data += Padded(table.Bytes);
  }
  return file.Bytes() + data;
}

}  // namespace

uint32_t TtfFontSubset::CalculateChecksum(std::string_view bytes) {
  const std::string padded = Padded(bytes);
  AdvancedFileStream words(padded);
  uint32_t sum = 0;
  // The padding lets the last, incomplete word be read too. The sum wraps at 32 bits, as the
  // format wants.
  for (size_t i = 0; i < padded.size(); i += 4) sum += words.ReadULongBe();
  return sum;
}

TtfFontSubset::TtfFontSubset(std::string_view fontFile, std::set<int> usedGlyphs)
    : _tables(fontFile), _glyf(_tables.Open("glyf")), _usedGlyphs(std::move(usedGlyphs)) {
  ReadLocaTable();
}

std::string TtfFontSubset::GetFontFileStream() {
  FlatGlyphs();
  AdvancedMemoryStream glyf;
  AdvancedMemoryStream loca;
  CreateGlyphTables(glyf, loca);

  // These entries only look into `glyf` and `loca`, so both streams must be complete by now and
  // live until the file is written.
  TableList tables = {{"glyf", {CalculateChecksum(glyf.Bytes()), glyf.Bytes()}},
                      {"loca", {CalculateChecksum(loca.Bytes()), loca.Bytes()}}};
  for (const char* tag : {"cmap", "cvt ", "fpgm", "head", "hhea", "hmtx", "maxp", "prep"}) {
    // Not every font has hinting tables such as "fpgm", so a tag that isn't found is passed over.
    // Copied tables keep their checksums.
    if (const DirectoryTable* table = _tables.Find(tag)) tables[tag] = *table;
  }
  return WriteFontFile(tables);
}

void TtfFontSubset::ReadLocaTable() {
  // The field at byte 50 of "head" tells the two forms apart: 0 means 16-bit offsets stored as
  // halves, otherwise they have 32 bits.
  _isShortLocaTable = _tables.Open("head").SetPosition(50).ReadShortBe() == 0;
  AdvancedFileStream loca = _tables.Open("loca");
  _locaTable.resize(loca.Bytes().size() / (_isShortLocaTable ? 2 : 4));
  for (size_t& offset : _locaTable)
    offset = _isShortLocaTable ? 2 * loca.ReadUShortBe() : loca.ReadULongBe();
  // Outline subtracts neighbouring offsets, which in a falling pair would wrap to a huge length.
  if (!std::ranges::is_sorted(_locaTable)) throw PdfBadFontFileException();
}

AdvancedFileStream TtfFontSubset::Outline(int glyph) const {
  // A glyph needs the entry after its own as well, to know where it ends. Two equal offsets mean a
  // glyph without an outline, such as a space.
  if (glyph < 0 || glyph + 1 >= std::ssize(_locaTable)) throw PdfBadFontFileException();
  return _glyf.Slice(_locaTable[glyph], _locaTable[glyph + 1] - _locaTable[glyph]);
}

std::vector<int> TtfFontSubset::ComponentsOf(int glyph) const {
  constexpr size_t kBoundingBoxSize = 8;
  AdvancedFileStream outline = Outline(glyph);
  std::vector<int> components;
  // A negative contour count marks a composite glyph. The test for an empty outline must come
  // first, as reading from one throws.
  if (outline.Bytes().empty() || outline.ReadShortBe() >= 0) return components;
  outline.SkipBytes(kBoundingBoxSize);
  // The flag is set at the start so that the first component is always read; from then on each
  // component tells whether another follows.
  for (int flags = kMoreComponents; flags & kMoreComponents;) {
    flags = outline.ReadUShortBe();
    components.push_back(outline.ReadUShortBe());
    outline.SkipBytes(PlacementSize(flags));
  }
  return components;
}

void TtfFontSubset::FlatGlyphs() {
  _usedGlyphs.insert(0);
  std::vector<int> unvisited(_usedGlyphs.begin(), _usedGlyphs.end());
  while (!unvisited.empty()) {
    const std::vector<int> components = ComponentsOf(unvisited.back());
    unvisited.pop_back();
    for (const int component : components) {
      // Only a glyph that is new to the set is visited, so components may be nested or even refer
      // to each other without an endless loop.
      if (_usedGlyphs.insert(component).second) unvisited.push_back(component);
    }
  }
}

void TtfFontSubset::CreateGlyphTables(AdvancedMemoryStream& glyf,
                                      AdvancedMemoryStream& loca) const {
  // The last entry has no glyph and records the end. With outlines of 20 bytes for glyph 0 and 12
  // for glyph 2 of three glyphs, the offsets are 0, 20, 20 and 32.
  for (int glyph = 0; glyph < std::ssize(_locaTable); ++glyph) {
    if (_isShortLocaTable) {
      // Halving is exact because the offsets read in this form were all even. The form must stay
      // the font's own, since "head" is copied unchanged.
      loca.WriteUShortBe(glyf.Bytes().size() / 2);
    } else {
      loca.WriteULongBe(glyf.Bytes().size());
    }
    if (_usedGlyphs.contains(glyph)) glyf.WriteByteArray(Outline(glyph).Bytes());
  }
}

}  // namespace Quillet
