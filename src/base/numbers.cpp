/*
 * Converts between numbers and text and narrows doubles without overflow. The integer and double
 * parsers share one template that trims the text and insists on using all of it; ToInt and ToInt64
 * share Saturate.
 */
#include "base/numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "base/strings.h"

namespace Base {
namespace {

template <class Integer>
Integer Saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  // The largest int64_t becomes 2^63 as a double, one more than the type holds. Hence >= and not
  // >: casting 2^63 itself would be undefined.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

std::string_view WithoutPadding(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  // In blank text the search gives npos, which min cuts to the size, leaving an empty view. Below,
  // npos + 1 wraps to 0 and keeps it empty.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = WithoutPadding(text);
  // from_chars accepts "-" but no "+", so "+5" is read as "5". "+-5" keeps its plus and is
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Stopping early means trailing characters, as in "12px".
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

int ToInt(double value) {
  return Saturate<int>(value);
}

int64_t ToInt64(double value) {
  return Saturate<int64_t>(value);
}

double Round(double value, int decimals) {
  if (decimals == 0) return std::nearbyint(value);
  const double scale = std::pow(10.0, decimals);
  // Round(0.125, 2) goes through 12.5 and 12 to 0.12. If scaling overflows, the value is returned
  // unchanged.
  return std::isfinite(value * scale) ? std::nearbyint(value * scale) / scale : value;
}

int RoundToInt(double value) {
  return ToInt(Round(value));
}

std::optional<int> ParseInt(std::string_view text) {
  return Parse<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
  return Parse<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
  return Parse<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
  text = WithoutPadding(text);
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

std::string FormatNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Also catches negative zero, which would otherwise print as "-0".
  if (value == 0) return "0";
  return Replace(fmt::format("{}", value), "e", "E");
}

}  // namespace Base
