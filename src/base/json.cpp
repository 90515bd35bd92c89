/*
 * Parses and writes JSON and reads single members leniently. The getters build on each other: Find
 * locates the member, GetString turns a scalar into text, and the number and truth readers parse
 * that text. This is why 5 and "5" read alike.
 */
#include "base/json.h"

#include <nlohmann/json.hpp>

#include "base/numbers.h"
#include "base/strings.h"

namespace Base::Json {
namespace {

/// Copying and writing a value are recursive, so a reply must not be able to exhaust the stack.
constexpr int kMaxDepth = 64;

}  // namespace

JsonValue Parse(std::string_view text) {
  bool tooDeep = false;
  const auto limitDepth = [&tooDeep](int depth, JsonValue::parse_event_t, const JsonValue&) {
    // Stays set once tripped, so everything after the first value that is too deep is dropped as
    // well.
    tooDeep = tooDeep || depth > kMaxDepth;
    return !tooDeep;
  };
  JsonValue value = JsonValue::parse(text, limitDepth, /*allow_exceptions=*/false);
  // The callback only drops the parts it refuses, so the whole result is discarded here rather
  // than returned with gaps.
  return tooDeep ? JsonValue(JsonValue::value_t::discarded) : std::move(value);
}

std::string ToString(const JsonValue& value) {
  return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

const JsonValue* Find(const JsonValue& record, std::string_view key) {
  if (!record.is_object()) return nullptr;
  // An exact match wins over member order. In {"ID":1,"id":2}, "id" finds 2, while "Id" falls to
  // the loop and finds 1.
  if (const auto exact = record.find(std::string(key)); exact != record.end()) return &*exact;
  for (auto member = record.begin(); member != record.end(); ++member) {
    if (EqualsIgnoreCase(member.key(), key)) return &*member;
  }
  return nullptr;
}

std::optional<std::string> GetString(const JsonValue& record, std::string_view key) {
  const JsonValue* value = Find(record, key);
  if (!value || value->is_null() || value->is_structured()) return std::nullopt;
  return value->is_string() ? value->get<std::string>() : ToString(*value);
}

std::optional<int64_t> GetInt64(const JsonValue& record, std::string_view key) {
  const std::string text = GetString(record, key).value_or("");
  if (const std::optional<int64_t> whole = ParseInt64(text)) return whole;
  const std::optional<double> number = ParseDouble(text);
  // Accepts whole numbers in other notations: "5.0" gives 5 and "1e3" gives 1000, but 5.5
  // truncates to 5, differs and gives none.
  if (number && static_cast<double>(ToInt64(*number)) == *number) return ToInt64(*number);
  return std::nullopt;
}

std::optional<double> GetDouble(const JsonValue& record, std::string_view key) {
  return ParseDouble(GetString(record, key).value_or(""));
}

std::optional<bool> GetBool(const JsonValue& record, std::string_view key) {
  // Numbers come first: 0 is false and any other whole number true. "true" and "false" are not
  // numbers and reach ParseBool.
  if (const std::optional<int64_t> number = GetInt64(record, key)) return *number != 0;
  return ParseBool(GetString(record, key).value_or(""));
}

}  // namespace Base::Json
