/*
 * Turns a font's "cmap" table into lists of character codes and glyph indexes. ReadCmap walks the
 * records at the table's start and hands each one's subtable to ReadMapping, which picks a reader
 * by platform and format. Formats 0 and 6 are plain runs of glyphs and share MapInOrder; format 4
 * works with segments. Each reader continues from where the format number ended, so the order of
 * the reads is the layout of the file.
 */
#include "pdf/fonts/ttf/cmap_table.h"

#include <bitset>

#include "pdf/exceptions.h"

namespace Quillet {
namespace {

using Mapping = CmapTable::CodesAndGlyphs;

constexpr int kMacintosh = 1;
constexpr int kWindows = 3;
constexpr int kLastCode = 0xFFFF;
/// Eight bytes can name a map of 65,535 codes, so their number needs a limit. Fonts have a few.
constexpr int kMaxMaps = 64;

// The count can be negative because format 4 derives it from a length in the file. The list grows
// word by word, so a count that is too large ends in the stream's exception.
std::vector<int> ReadWords(AdvancedFileStream& stream, int count) {
  if (count < 0) throw PdfBadFontFileException();
  std::vector<int> words;
  while (std::ssize(words) < count) words.push_back(stream.ReadUShortBe());
  return words;
}

// Gives the glyphs consecutive codes. A glyph out of range is refused here, while format 4 leaves
// such a code out.
Mapping MapInOrder(int firstCode, const std::vector<int>& glyphs, int glyphCount) {
  Mapping mapping;
  int code = firstCode;
  for (const int glyph : glyphs) {
    if (glyph >= glyphCount || code > kLastCode) throw PdfBadFontFileException();
    mapping.emplace_back(code++, glyph);
  }
  return mapping;
}

Mapping ReadFormat0(AdvancedFileStream& map, int glyphCount) {
  std::vector<int> glyphs;
  for (const unsigned char glyph : map.SkipBytes(4).ReadByteArray(256)) glyphs.push_back(glyph);
  return MapInOrder(0, glyphs, glyphCount);
}

// The count is read as an argument, so the stream already stands at the first glyph when ReadWords
// starts.
Mapping ReadFormat6(AdvancedFileStream& map, int glyphCount) {
  const int firstCode = map.SkipBytes(4).ReadUShortBe();
  return MapInOrder(firstCode, ReadWords(map, map.ReadUShortBe()), glyphCount);
}

Mapping ReadFormat4(AdvancedFileStream& map, int glyphCount) {
  const int length = map.ReadUShortBe();
  const int segments = map.SkipBytes(2).ReadUShortBe() / 2;
  const std::vector<int> ends = ReadWords(map.SkipBytes(6), segments);
  const std::vector<int> starts = ReadWords(map.SkipBytes(2), segments);
  const std::vector<int> deltas = ReadWords(map, segments);
  const std::vector<int> rangeOffsets = ReadWords(map, segments);
  // The header and the padding word take 8 words and the four arrays 4 for each segment; what
  // remains of the length is the glyph array.
  const std::vector<int> glyphs = ReadWords(map, length / 2 - 8 - 4 * segments);

  const auto glyphOf = [&](int segment, int code) {
    // Deltas are read unsigned, and the mask makes them wrap: code 32 with delta 65507 gives
    // 65539, which becomes glyph 3.
    if (rangeOffsets[segment] == 0) return (code + deltas[segment]) & 0xFFFF;
    // A range offset counts from its own place in the file.
    const int index = code - starts[segment] + rangeOffsets[segment] / 2 - (segments - segment);
    // With 2 segments, a range offset of 4 in segment 0 gives index 0 + 2 - 2 = 0 for the
    // segment's first code.
    if (index < 0 || index >= std::ssize(glyphs)) throw PdfBadFontFileException();
    return glyphs[index] == 0 ? 0 : (glyphs[index] + deltas[segment]) & 0xFFFF;
  };

  Mapping mapping;
  std::bitset<kLastCode> isMapped;
  for (int segment = 0; segment < segments; ++segment) {
    for (int code = starts[segment]; code <= ends[segment] && code < kLastCode; ++code) {
      // Refusing a code that occurs twice also limits the work: overlapping segments can't make
      // the loops run over the same codes again and again.
      if (isMapped[code]) throw PdfBadFontFileException();
      isMapped[code] = true;
      if (const int glyph = glyphOf(segment, code); glyph < glyphCount)
        mapping.emplace_back(code, glyph);
    }
  }
  return mapping;
}

Mapping ReadMapping(AdvancedFileStream map, int platform, int glyphCount) {
  const int format = map.ReadUShortBe();
  if (platform == kMacintosh && format == 0) return ReadFormat0(map, glyphCount);
  if (platform == kMacintosh && format == 6) return ReadFormat6(map, glyphCount);
  if ((platform == kMacintosh || platform == kWindows) && format == 4)
    return ReadFormat4(map, glyphCount);
  return {};
}

}  // namespace

std::vector<CmapTable> ReadCmap(AdvancedFileStream cmap, int glyphCount) {
  const int count = cmap.SetPosition(2).ReadUShortBe();
  if (count > kMaxMaps) throw PdfBadFontFileException();
  std::vector<CmapTable> maps(count);
  for (CmapTable& map : maps) {
    map.PlatformId = cmap.ReadUShortBe();
    map.EncodingId = cmap.ReadUShortBe();
    const uint32_t offset = cmap.ReadULongBe();
    // The offset counts from the start of the table. A copy of the stream does the jump, so `cmap`
    // stays at the next record.
    map.Mapping =
        ReadMapping(AdvancedFileStream(cmap).SetPosition(offset), map.PlatformId, glyphCount);
  }
  return maps;
}

}  // namespace Quillet
