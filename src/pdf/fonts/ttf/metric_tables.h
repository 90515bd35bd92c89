#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "pdf/fonts/ttf/font_streams.h"

// The tables of a font file that hold its metrics and style, each with every field that it has, in
// the font's own units. A definition is made from a few of them; the others are read as well, so a
// table that is too short is refused whichever fields are used. Each reader throws
// `PdfBadFontFileException` for a table that ends before its last field.
namespace Quillet {

/// The "head" table.
struct FontHeaderTable {
  int Flags = 0;
  int UnitsPerEm = 0;
  int16_t XMin = 0;
  int16_t YMin = 0;
  int16_t XMax = 0;
  int16_t YMax = 0;
  int MacStyle = 0;
};

/// The "hhea" table.
struct HorizontalHeaderTable {
  int16_t Ascender = 0;
  int16_t Descender = 0;
  int16_t LineGap = 0;
  int AdvanceWidthMax = 0;
  int16_t MinLeftSideBearing = 0;
  int16_t MinRightSideBearing = 0;
  int16_t XMaxExtent = 0;
  int16_t CaretSlopeRise = 0;
  int16_t CaretSlopeRun = 0;
  int NumberOfHMetrics = 0;
};

/// The "OS/2" table.
struct OSTable {
  int16_t XAvgCharWidth = 0;
  int UsWeightClass = 0;
  int UsWidthClass = 0;
  int16_t FsType = 0;
  int16_t YSubscriptXSize = 0;
  int16_t YSubscriptYSize = 0;
  int16_t YSubscriptXOffset = 0;
  int16_t YSubscriptYOffset = 0;
  int16_t YSuperscriptXSize = 0;
  int16_t YSuperscriptYSize = 0;
  int16_t YSuperscriptXOffset = 0;
  int16_t YSuperscriptYOffset = 0;
  int16_t YStrikeoutSize = 0;
  int16_t YStrikeoutPosition = 0;
  int16_t SFamilyClass = 0;
  std::array<uint8_t, 10> Panose{};
  std::string AchVendId;
  int FsSelection = 0;
  int UsFirstCharIndex = 0;
  int UsLastCharIndex = 0;
  int16_t STypoAscender = 0;
  int16_t STypoDescender = 0;
  int16_t STypoLineGap = 0;
  int UsWinAscent = 0;
  int UsWinDescent = 0;
  /// 0 in a table older than version 1.
  uint32_t UlCodePageRange1 = 0;
  uint32_t UlCodePageRange2 = 0;
  /// A table older than version 2 has none, and then it is seven tenths of the em.
  int32_t SCapHeight = 0;
};

/// The "post" table, without its glyph names.
struct PostScriptTable {
  /// In degrees, counter-clockwise from the vertical.
  double ItalicAngle = 0;
  int UnderlinePosition = 0;
  int UnderlineThickness = 0;
  bool IsFixedPitch = false;
};

/// Also refuses an em of no units.
FontHeaderTable ReadFontHeaderTable(AdvancedFileStream table);
HorizontalHeaderTable ReadHorizontalHeaderTable(AdvancedFileStream table);
OSTable ReadOsTable(AdvancedFileStream table, int unitsPerEm);
PostScriptTable ReadPostScriptTable(AdvancedFileStream table);

}  // namespace Quillet
