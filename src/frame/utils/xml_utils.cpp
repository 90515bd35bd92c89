/*
 * Typed reads share one path: the attribute's text is fetched, with a missing one read as empty
 * text, then parsed into an optional. Numbers are first rewritten by `PlainNumber`. The `Get`
 * forms for typed values call their `TryGet` partner and put the default in place of an empty
 * result, so missing and unparsable values end alike.
 */
#include "frame/utils/xml_utils.h"

#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "base/strings.h"

namespace Quendry::XmlUtils {
namespace {

constexpr std::string_view CurrencySign = "¤";

bool IsSign(char character) {
  return character == '-' || character == '+';
}

/// Rewrites a number of the permissive style as the plain parsers read it.
std::string PlainNumber(std::string_view text) {
  std::string number = Trim(Replace(text, CurrencySign, ""));
  if (number.starts_with('(') && number.ends_with(')')) {
    // The parentheses become a minus sign before commas are removed: "(1,234)" turns into "-1,234"
    // and finally "-1234".
    number = "-" + Trim(number.substr(1, number.size() - 2));
  } else if (!number.empty() && IsSign(number.back())) {
    // A trailing sign moves to the front, so "5-" becomes "-5".
    number = number.back() + Trim(number.substr(0, number.size() - 1));
  }
  // Without a point or exponent the search gives `npos`, which is capped so that the whole text
  // counts as the whole part.
  const size_t wholePartEnd = std::min(number.find_first_of(".eE"), number.size());
  const std::string wholePart = number.substr(0, wholePartEnd);
  // Commas are dropped only from the whole part and only when a digit comes first; ",5" is
  // returned with its comma. Without a comma, `npos` is never the smaller position.
  if (wholePart.find(',') < wholePart.find_first_of("0123456789")) return number;
  return Replace(wholePart, ",", "") + number.substr(wholePartEnd);
}

std::optional<std::int64_t> WholeNumber(const std::string& number) {
  // The integer parser goes first because a double cannot hold every integer beyond 2^53.
  if (const auto exact = ParseInt64(number)) return exact;
  constexpr double Limit = 0x1p63;
  const std::optional<double> value = ParseDouble(number);
  // "1.2e1" passes as 12 and "1.5" is refused. NaN fails the comparison with itself and infinity
  // fails the limit, so neither reaches the conversion.
  if (!value || *value != std::trunc(*value) || std::abs(*value) >= Limit) return std::nullopt;
  return ToInt64(*value);
}

}  // namespace

std::optional<std::string> TryGetAttribute(pugi::xml_node element, const char* attribute) {
  const pugi::xml_attribute found = element.attribute(attribute);
  return found ? std::optional<std::string>(found.value()) : std::nullopt;
}

std::optional<bool> TryGetBool(pugi::xml_node element, const char* attribute) {
  return ParseBool(GetAttribute(element, attribute));
}

std::optional<int> TryGetInt(pugi::xml_node element, const char* attribute) {
  const std::optional<std::int64_t> value = TryGetLong(element, attribute);
  // The range is checked before narrowing, so 3000000000 gives no value instead of a wrapped one.
  if (!value || !std::in_range<int>(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<std::int64_t> TryGetLong(pugi::xml_node element, const char* attribute) {
  return WholeNumber(PlainNumber(GetAttribute(element, attribute)));
}

std::optional<double> TryGetDouble(pugi::xml_node element, const char* attribute) {
  return ParseDouble(PlainNumber(GetAttribute(element, attribute)));
}

std::string GetAttribute(pugi::xml_node element, const char* attribute,
                         std::string_view defaultValue) {
  return TryGetAttribute(element, attribute).value_or(std::string(defaultValue));
}

bool GetBoolAttribute(pugi::xml_node element, const char* attribute, bool defaultValue) {
  return TryGetBool(element, attribute).value_or(defaultValue);
}

int GetIntAttribute(pugi::xml_node element, const char* attribute, int defaultValue) {
  return TryGetInt(element, attribute).value_or(defaultValue);
}

std::int64_t GetLongAttribute(pugi::xml_node element, const char* attribute,
                              std::int64_t defaultValue) {
  return TryGetLong(element, attribute).value_or(defaultValue);
}

double GetDoubleAttribute(pugi::xml_node element, const char* attribute, double defaultValue) {
  return TryGetDouble(element, attribute).value_or(defaultValue);
}

}  // namespace Quendry::XmlUtils
