/*
 * Creates a table's text objects once, in the constructor, and hands out references to them by
 * name.
 */
#include "resources/languages/text_table.h"

#include <stdexcept>

namespace Quendry {

TextTable::TextTable(std::string name, std::initializer_list<Definition> entries,
                     std::vector<TextTable*> subTables)
    : _name(std::move(name)), _subTables(std::move(subTables)) {
  for (const Definition& entry : entries) {
    // `emplace` keeps the first of two entries with the same name.
    _entries.emplace(entry.Name, Make<TextResource>(entry.Language, std::string(entry.Text)));
  }
}

const Ref<TextResource>& TextTable::Entry(std::string_view name) const {
  // The map's transparent comparison takes the view without building a string.
  const auto entry = _entries.find(name);
  if (entry == _entries.end()) {
    throw std::out_of_range("The text table " + _name + " has no entry " + std::string(name));
  }
  return entry->second;
}

}  // namespace Quendry
