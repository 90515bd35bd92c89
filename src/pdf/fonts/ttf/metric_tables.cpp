/*
 * Copies the fields of four font tables into structs, unscaled. Each function takes its own copy
 * of a stream that covers one table, so the positions count from that table's start. Fields are
 * read in file order, and a jump passes over those that aren't kept. The "head" table has to be
 * read before "OS/2", whose reader needs the units per em.
 */
#include "pdf/fonts/ttf/metric_tables.h"

#include "base/numbers.h"
#include "pdf/exceptions.h"

namespace Quillet {

FontHeaderTable ReadFontHeaderTable(AdvancedFileStream table) {
  FontHeaderTable head;
  head.Flags = table.SetPosition(16).ReadUShortBe();
  head.UnitsPerEm = table.ReadUShortBe();
  // Later scaling divides by this number.
  if (head.UnitsPerEm == 0) throw PdfBadFontFileException();
  // Jumps over the two eight-byte dates that follow the units per em.
  head.XMin = table.SetPosition(36).ReadShortBe();
  head.YMin = table.ReadShortBe();
  head.XMax = table.ReadShortBe();
  head.YMax = table.ReadShortBe();
  head.MacStyle = table.ReadUShortBe();
  return head;
}

HorizontalHeaderTable ReadHorizontalHeaderTable(AdvancedFileStream table) {
  HorizontalHeaderTable hhea;
  hhea.Ascender = table.SetPosition(4).ReadShortBe();
  hhea.Descender = table.ReadShortBe();
  hhea.LineGap = table.ReadShortBe();
  hhea.AdvanceWidthMax = table.ReadUShortBe();
  hhea.MinLeftSideBearing = table.ReadShortBe();
  hhea.MinRightSideBearing = table.ReadShortBe();
  hhea.XMaxExtent = table.ReadShortBe();
  hhea.CaretSlopeRise = table.ReadShortBe();
  hhea.CaretSlopeRun = table.ReadShortBe();
  // The slope ends at byte 22; the caret offset, reserved words and data format up to byte 34 are
  // passed over.
  hhea.NumberOfHMetrics = table.SetPosition(34).ReadUShortBe();
  return hhea;
}

OSTable ReadOsTable(AdvancedFileStream table, int unitsPerEm) {
  constexpr int kCodePagesSince = 1;
  constexpr int kCapHeightSince = 2;
  constexpr size_t kUnicodeRanges = 16;
  OSTable os;
  const int version = table.ReadShortBe();
  os.XAvgCharWidth = table.ReadShortBe();
  os.UsWeightClass = table.ReadUShortBe();
  os.UsWidthClass = table.ReadUShortBe();
  // The pointers stand in the order of the fields in the file, so moving one would shift values
  // into the wrong fields.
  for (int16_t* field : {&os.FsType, &os.YSubscriptXSize, &os.YSubscriptYSize,
                         &os.YSubscriptXOffset, &os.YSubscriptYOffset, &os.YSuperscriptXSize,
                         &os.YSuperscriptYSize, &os.YSuperscriptXOffset, &os.YSuperscriptYOffset,
                         &os.YStrikeoutSize, &os.YStrikeoutPosition, &os.SFamilyClass}) {
    *field = table.ReadShortBe();
  }
  for (uint8_t& digit : os.Panose) digit = table.ReadSingleByte();
  os.AchVendId = table.SkipBytes(kUnicodeRanges).ReadString(4);
  os.FsSelection = table.ReadUShortBe();
  os.UsFirstCharIndex = table.ReadUShortBe();
  os.UsLastCharIndex = table.ReadUShortBe();
  os.STypoAscender = table.ReadShortBe();
  os.STypoDescender = table.ReadShortBe();
  os.STypoLineGap = table.ReadShortBe();
  os.UsWinAscent = table.ReadUShortBe();
  os.UsWinDescent = table.ReadUShortBe();
  // The fields above are read for every version, so a table that ends before byte 78 is refused
  // even when it is of version 0.
  if (version >= kCodePagesSince) {
    os.UlCodePageRange1 = table.ReadULongBe();
    os.UlCodePageRange2 = table.ReadULongBe();
  }
  // Byte 88 lies just past the x-height, which isn't kept. Without the field, an em of 1000 units
  // gives a height of about 700.
  os.SCapHeight = version >= kCapHeightSince ? table.SetPosition(88).ReadShortBe()
                                             : Base::ToInt(unitsPerEm * 0.7);
  return os;
}

PostScriptTable ReadPostScriptTable(AdvancedFileStream table) {
  constexpr double kFractionUnits = 0x10000;
  PostScriptTable post;
  const int degrees = table.SetPosition(4).ReadShortBe();
  // A fixed-point number with a signed whole part and an unsigned fraction: -12.5 is stored as -13
  // and 0x8000, which gives -13 + 0.5.
  post.ItalicAngle = degrees + table.ReadUShortBe() / kFractionUnits;
  post.UnderlinePosition = table.ReadShortBe();
  post.UnderlineThickness = table.ReadShortBe();
  post.IsFixedPitch = table.ReadULongBe() != 0;
  return post;
}

}  // namespace Quillet
