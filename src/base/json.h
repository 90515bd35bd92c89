#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "base/namespaces.h"

namespace Base {

/// Objects keep their members in insertion order.
using JsonValue = nlohmann::ordered_json;

/// Tolerant readers for records from outside: keys match in any letter case, numbers and texts
/// stand in for each other, and an absent, null or unfitting member gives none.
namespace Json {

/// Gives a value whose `is_discarded()` is true for a malformed or absurdly nested text.
JsonValue Parse(std::string_view text);

/// Compact; malformed UTF-8 is replaced.
std::string ToString(const JsonValue& value);

const JsonValue* Find(const JsonValue& record, std::string_view key);
std::optional<std::string> GetString(const JsonValue& record, std::string_view key);
std::optional<int64_t> GetInt64(const JsonValue& record, std::string_view key);
std::optional<double> GetDouble(const JsonValue& record, std::string_view key);
std::optional<bool> GetBool(const JsonValue& record, std::string_view key);

}  // namespace Json
}  // namespace Base
