#pragma once

#include <map>
#include <string>

#include "pdf/fonts/ttf/font_streams.h"

namespace Quillet {

struct DirectoryTable {
  uint32_t Checksum = 0;
  std::string_view Bytes;
};

/// The tables of a font file, by their tags in lower case. The file's bytes must outlive it. Throws
/// `PdfBadFontFileException` for a tag that occurs twice and for a table that leaves the file.
class TableDirectory {
 public:
  explicit TableDirectory(std::string_view fontFile);

  /// Null when the font has no such table.
  const DirectoryTable* Find(const std::string& tag) const;

  /// A stream over a table that the font must have.
  AdvancedFileStream Open(const std::string& tag) const;

 private:
  std::map<std::string, DirectoryTable> _tables;
};

}  // namespace Quillet
