/*
 * Indexes a font file by table tag, so that other code can open a table without knowing where it
 * lies. The constructor checks every entry's range; the entries then point into the file's bytes.
 */
#include "pdf/fonts/ttf/table_directory.h"

#include "base/strings.h"
#include "pdf/exceptions.h"

namespace Quillet {

TableDirectory::TableDirectory(std::string_view fontFile) {
  AdvancedFileStream file(fontFile);
  const int numberOfTables = file.SetPosition(4).ReadUShortBe();
  file.SetPosition(12);
  for (int i = 0; i < numberOfTables; ++i) {
    const std::string tag = Base::ToLower(file.ReadString(4));
    const uint32_t checksum = file.ReadULongBe();
    const uint32_t offset = file.ReadULongBe();
    // Slice ignores the current position, so reading the length here leaves the file at the next
    // entry. The checksum is stored without being compared.
    const DirectoryTable table{checksum, file.Slice(offset, file.ReadULongBe()).Bytes()};
    // Tags that differ only in case count as the same one.
    if (!_tables.emplace(tag, table).second) throw PdfBadFontFileException();
  }
}

const DirectoryTable* TableDirectory::Find(const std::string& tag) const {
  const auto found = _tables.find(tag);
  return found == _tables.end() ? nullptr : &found->second;
}

AdvancedFileStream TableDirectory::Open(const std::string& tag) const {
  const DirectoryTable* table = Find(tag);
  if (!table) throw PdfBadFontFileException();
  return AdvancedFileStream(table->Bytes);
}

}  // namespace Quillet
