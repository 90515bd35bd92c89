/*
 * Matches a translation file to the text tables by giving both sides the same form of key.
 * `LoadTable` flattens the file's elements into a map, `ListEntries` flattens the nested tables,
 * and `Translate` looks each listed entry up in that map. The texts are changed in place, so the
 * tables keep their objects.
 */
#include "resources/languages/translation.h"

#include "base/xml.h"

namespace Quendry::SystemLanguage {
namespace {

/// Deeper elements can name no table, and following them would let a file exhaust the stack.
constexpr std::size_t MaxPathLength = 1024;

std::string SubTablePath(const std::string& path, std::string_view name) {
  return path + (path.empty() ? "" : "+") + std::string(name);
}

std::string_view LocalName(pugi::xml_node element) {
  const std::string_view name = element.name();
  // Without a colon, `find` gives `npos`, and adding 1 wraps to 0, which keeps the whole name;
  // "q:Ok" becomes "Ok".
  return name.substr(name.find(':') + 1);
}

bool IsElement(pugi::xml_node node) {
  return node.type() == pugi::node_element;
}

void ListEntries(const TextTable& table, const std::string& outerPath, LanguageId language,
                 TextTable::Entries& entries) {
  // The outermost table's name is part of the key too, so a file must have an element for it below
  // its root.
  const std::string path = SubTablePath(outerPath, table.Name());
  for (const auto& [name, text] : table.GetEntries()) {
    if (text->Language() == language) entries.emplace(path + "." + name, text);
  }
  for (const TextTable* subTable : table.SubTables()) {
    ListEntries(*subTable, path, language, entries);
  }
}

}  // namespace

void Translate(TextTable& table, LanguageId language, const pugi::xml_document& translation) {
  Translations translations;
  LoadTable(translation.document_element(), translations);
  Translate(table, language, translations);
}

void Translate(TextTable& table, LanguageId language, const Translations& translations) {
  TextTable::Entries entries;
  ListTextResources(table, language, entries);
  for (const auto& [key, text] : entries) {
    const auto translation = translations.find(key);
    if (translation != translations.end()) text->SetText(translation->second);
  }
}

void RemoveTranslation(TextTable& table, LanguageId language) {
  TextTable::Entries entries;
  ListTextResources(table, language, entries);
  for (const auto& [key, text] : entries) text->SetText(std::nullopt);
}

void ListTextResources(const TextTable& table, LanguageId language, TextTable::Entries& entries) {
  ListEntries(table, "", language, entries);
}

void LoadTable(pugi::xml_node element, Translations& translations, const std::string& path) {
  // Text and comments among the children are skipped here.
  if (!IsElement(element) || path.size() > MaxPathLength) return;

  if (!element.find_child(IsElement)) {
    // A repeated key overwrites the earlier translation. The inner text is only the default for a
    // missing attribute.
    translations[(path + ".").append(LocalName(element))] =
        element.attribute(Xml::Value).as_string(Base::Xml::InnerText(element).c_str());
    return;
  }
  // The root adds nothing to the path: `Ok` in `Teacher` in `SystemLanguage` below it yields
  // "SystemLanguage+Teacher.Ok".
  const bool isRoot = element.parent().type() == pugi::node_document;
  const std::string innerPath = isRoot ? path : SubTablePath(path, LocalName(element));
  for (pugi::xml_node child : element.children()) LoadTable(child, translations, innerPath);
}

}  // namespace Quendry::SystemLanguage
