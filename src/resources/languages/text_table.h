#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "resources/text_resource.h"

namespace Quendry {

/// A named group of texts that are translated together, with the groups nested in it.
///
/// An entry's translation key is the names of its tables, outermost first and joined by "+", then
/// "." and its own name: "SystemLanguage+Teacher.Ok".
class TextTable {
 public:
  struct Definition {
    std::string_view Name;
    LanguageId Language;
    std::string_view Text;
  };

  using Entries = std::map<std::string, Ref<TextResource>, std::less<>>;

  /// The sub-tables must outlive this table.
  TextTable(std::string name, std::initializer_list<Definition> entries,
            std::vector<TextTable*> subTables = {});

  const std::string& Name() const { return _name; }
  const Entries& GetEntries() const { return _entries; }
  const std::vector<TextTable*>& SubTables() const { return _subTables; }

  /// Throws `std::out_of_range` when the table has no such entry.
  const Ref<TextResource>& Entry(std::string_view name) const;

 private:
  std::string _name;
  Entries _entries;
  std::vector<TextTable*> _subTables;
};

}  // namespace Quendry
