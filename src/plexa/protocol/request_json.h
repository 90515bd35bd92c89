#pragma once

#include <concepts>
#include <string>

#include "base/json.h"

// Writes the request records of the proxy scripts. The functions are templates over the JSON type
// only so that this header can do without its definition.
namespace Quendry {

/// The JSON form of a record with `ToJson`, of a pointer to or an optional of something, of a map
/// or list of things, or of a plain value. Whatever is absent is null.
template <class Json, class T>
Json RequestValue(const T& value) {
  if constexpr (std::same_as<T, Json> || std::same_as<T, std::string> || std::is_arithmetic_v<T>) {
    return value;
  } else if constexpr (requires { *value; }) {
    return value ? RequestValue<Json>(*value) : Json();
  } else if constexpr (requires { typename T::mapped_type; }) {
    Json members = Json::object();
    for (const auto& [name, member] : value) members[name] = RequestValue<Json>(member);
    return members;
  } else if constexpr (requires { value.begin(); }) {
    Json elements = Json::array();
    for (const auto& element : value) elements.push_back(RequestValue<Json>(element));
    return elements;
  } else {
    return value.ToJson();
  }
}

/// Writes a member of a request record, unless it has no value.
template <class Json, class T>
void PutMember(Json& record, const char* name, const T& value) {
  Json member = RequestValue<Json>(value);
  if (!member.is_null()) record[name] = std::move(member);
}

}  // namespace Quendry
