#pragma once

#include <utility>
#include <vector>

#include "pdf/fonts/ttf/font_streams.h"

namespace Quillet {

/// One of a font's character maps.
struct CmapTable {
  using CodesAndGlyphs = std::vector<std::pair<char16_t, int>>;

  int PlatformId = 0;
  int EncodingId = 0;
  /// Empty for a platform or a format that is not read.
  CodesAndGlyphs Mapping;
};

/// Reads every map of a "cmap" table. Throws `PdfBadFontFileException` when any is unsound.
std::vector<CmapTable> ReadCmap(AdvancedFileStream cmap, int glyphCount);

}  // namespace Quillet
