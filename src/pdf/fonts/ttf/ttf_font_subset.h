#pragma once

#include <set>
#include <vector>

#include "pdf/fonts/ttf/table_directory.h"

namespace Quillet {

/// Makes a font file that keeps every glyph's index but has outlines only for the used glyphs,
/// their components and glyph 0, and only the ten tables that a PDF reader needs. Throws
/// `PdfBadFontFileException` for anything that is missing or out of range.
class TtfFontSubset {
 public:
  /// The sum of a table's 32-bit words.
  static uint32_t CalculateChecksum(std::string_view bytes);

  /// The file's bytes must outlive the subset.
  TtfFontSubset(std::string_view fontFile, std::set<int> usedGlyphs);

  std::string GetFontFileStream();

 private:
  void ReadLocaTable();
  AdvancedFileStream Outline(int glyph) const;
  std::vector<int> ComponentsOf(int glyph) const;
  void FlatGlyphs();
  void CreateGlyphTables(AdvancedMemoryStream& glyf, AdvancedMemoryStream& loca) const;

  TableDirectory _tables;
  AdvancedFileStream _glyf;
  std::set<int> _usedGlyphs;
  bool _isShortLocaTable = false;
  /// Where each glyph starts in "glyf", and where the last one ends.
  std::vector<size_t> _locaTable;
};

}  // namespace Quillet
