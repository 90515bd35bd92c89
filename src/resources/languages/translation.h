#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>

#include "resources/languages/text_table.h"

/// Translates text tables. A translation file mirrors the tables: an element with child elements
/// is a table, and one without is an entry, whose translation is its attribute "value" or else its
/// text. Keys that name no entry are ignored, and entries that have no key keep their text.
namespace Quendry::SystemLanguage {

namespace Xml {
inline constexpr const char* Root = "language";
inline constexpr const char* LanguageName = "name";
inline constexpr const char* Value = "value";
}  // namespace Xml

/// Translated texts by key.
using Translations = std::map<std::string, std::string>;

/// Replaces the current texts of those entries of `table` and its sub-tables that follow
/// `language`.
void Translate(TextTable& table, LanguageId language, const pugi::xml_document& translation);
void Translate(TextTable& table, LanguageId language, const Translations& translations);

/// Gives those entries their native texts back.
void RemoveTranslation(TextTable& table, LanguageId language);

/// Adds those entries to `entries`, by key.
void ListTextResources(const TextTable& table, LanguageId language, TextTable::Entries& entries);

/// Adds what `element` translates. `path` is the key of the table that holds the element.
void LoadTable(pugi::xml_node element, Translations& translations, const std::string& path = {});

}  // namespace Quendry::SystemLanguage
