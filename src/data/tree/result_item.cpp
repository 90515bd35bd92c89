/*
 * Turns nodes of a result tree into XML and back. `GetItem` makes a node by its element's name and
 * lets it read itself; a group calls `GetItem` for its children, so the tree is built by
 * recursion. The attributes are an optional set, saved as JSON text in one XML attribute, and stay
 * absent until the first is set.
 */
#include "data/tree/result_item.h"

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/numbers.h"
#include "base/xml.h"
#include "data/tree/result_sound.h"
#include "data/tree/results.h"
#include "frame/logs/error.h"
#include "plexa/records/plexa_result.h"

namespace Quendry {
namespace {

constexpr const char* kXmlPlexaId = "PlexaId";
constexpr const char* kXmlAttributes = "Attributes";

// A kind of node missing here is dropped on loading, as `ResultGroup::Deserialize` skips an
// element that gives none.
Ref<ResultItem> MakeNode(std::string_view tag) {
  if (tag == ResultItem::TagName) return Make<ResultItem>();
  if (tag == ResultResponse::TagName) return Make<ResultResponse>();
  if (tag == ResultSound::TagName) return Make<ResultSound>();
  if (tag == ResultGroup::TagName) return Make<ResultGroup>();
  if (tag == Results::TagName) return Make<Results>();
  return nullptr;
}

}  // namespace

Ref<ResultItem> ResultItem::GetItem(pugi::xml_node element) {
  Ref<ResultItem> item = MakeNode(element.name());
  if (item) item->Deserialize(element);
  return item;
}

void ResultItem::Init(const PlexaResultItem& row) {
  _plexaId = row.results_id;
  _text = row.text;
  ReadAttributes(row.attributes.value_or(""));
}

void ResultItem::ReplaceText(std::string text) {
  // The change is logged but still made when the item has a Plexa id.
  if (!_plexaId.empty()) Error::WriteLine("ResultItem.ReplaceText called after PlexaPush!");
  _text = std::move(text);
}

void ResultItem::SetAttributeValue(const std::string& attribute, std::string value) {
  if (!_attributes) _attributes.emplace();
  (*_attributes)[attribute] = std::move(value);
}

std::optional<std::string> ResultItem::GetAttributeValue(const std::string& attribute) const {
  if (!_attributes || !_attributes->contains(attribute)) return std::nullopt;
  return _attributes->at(attribute);
}

std::vector<std::string> ResultItem::GetAttributes() const {
  std::vector<std::string> names;
  if (!_attributes) return names;
  for (const auto& [name, value] : *_attributes) names.push_back(name);
  return names;
}

// A set that exists gives JSON even after its last attribute is erased. Without one, SQL gets none
// and other callers the text "null", which `ReadAttributes` ignores.
std::optional<std::string> ResultItem::SerializedAttributes(bool forSql) const {
  if (_attributes) return Json::ToString(*_attributes);
  if (forSql) return std::nullopt;
  return "null";
}

void ResultItem::ReadAttributes(std::string json) {
  // One pair of outer single quotes is taken off, so '{"a":"1"}' reads as {"a":"1"}. The size
  // check keeps a lone quote from counting as both.
  if (json.size() >= 2 && json.front() == '\'' && json.back() == '\'') {
    json = json.substr(1, json.size() - 2);
  }
  if (json.empty()) return;
  const JsonValue members = Json::Parse(json);
  if (!members.is_object()) return;
  // Adds to the attributes already there and replaces those of the same name.
  for (const auto& member : members.items()) {
    if (auto value = Json::GetString(members, member.key()))
      SetAttributeValue(member.key(), *value);
  }
}

bool ResultItem::StartsOnNewPage() const {
  return ParseBool(GetAttributeValue(StartsOnNewPageAttribute).value_or("")).value_or(false);
}

void ResultItem::SetStartsOnNewPage(bool starts) {
  if (starts) {
    SetAttributeValue(StartsOnNewPageAttribute, "True");
  } else if (_attributes) {
    // Erased rather than set to false, as a missing attribute reads as false; with no set there is
    // nothing to do.
    _attributes->erase(StartsOnNewPageAttribute);
  }
}

pugi::xml_node ResultItem::Serialize(pugi::xml_node parent) const {
  pugi::xml_node element = parent.append_child(Tag().c_str());
  if (!_text.empty()) element.text() = _text.c_str();
  Xml::SetAttribute(element, kXmlPlexaId, _plexaId);
  if (_attributes) Xml::SetAttribute(element, kXmlAttributes, *SerializedAttributes(false));
  return element;
}

void ResultItem::Deserialize(pugi::xml_node element) {
  _text = Xml::InnerText(element);
  _plexaId = element.attribute(kXmlPlexaId).value();
  ReadAttributes(element.attribute(kXmlAttributes).value());
}

}  // namespace Quendry
