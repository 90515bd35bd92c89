#pragma once

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "base/xml.h"

/// Reads XML attributes so that every reader treats a missing or malformed one alike.
///
/// Booleans are "true" or "false" in any case. Numbers may have blanks around them, a leading or
/// trailing sign, parentheses for a negative value, thousands commas, a fraction and an exponent;
/// an integer's fraction must be zero. A null element has no attributes.
namespace Quendry::XmlUtils {

std::optional<std::string> TryGetAttribute(pugi::xml_node element, const char* attribute);
std::optional<bool> TryGetBool(pugi::xml_node element, const char* attribute);
std::optional<int> TryGetInt(pugi::xml_node element, const char* attribute);
std::optional<std::int64_t> TryGetLong(pugi::xml_node element, const char* attribute);
std::optional<double> TryGetDouble(pugi::xml_node element, const char* attribute);

/// An attribute that is present but empty gives the empty text, not the default.
std::string GetAttribute(pugi::xml_node element, const char* attribute,
                         std::string_view defaultValue = {});
bool GetBoolAttribute(pugi::xml_node element, const char* attribute, bool defaultValue);
int GetIntAttribute(pugi::xml_node element, const char* attribute, int defaultValue);
std::int64_t GetLongAttribute(pugi::xml_node element, const char* attribute,
                              std::int64_t defaultValue);
double GetDoubleAttribute(pugi::xml_node element, const char* attribute, double defaultValue);

/// The first of `elements` whose text is exactly `value`, or a null node.
template <class Elements>
pugi::xml_node GetElement(const Elements& elements, std::string_view value) {
  for (pugi::xml_node element : elements) {
    if (Xml::InnerText(element) == value) return element;
  }
  return {};
}

/// The first of `elements` whose attribute is exactly `value`; without a value, the first that
/// lacks the attribute.
template <class Elements>
pugi::xml_node GetElement(const Elements& elements, const char* attribute,
                          const std::optional<std::string>& value) {
  for (pugi::xml_node element : elements) {
    if (TryGetAttribute(element, attribute) == value) return element;
  }
  return {};
}

}  // namespace Quendry::XmlUtils
