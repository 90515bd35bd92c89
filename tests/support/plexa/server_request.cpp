/*
 * Looks up the parts of a received request by a linear search for the exact, case-sensitive name.
 * The first pair with that name wins, and a missing one gives an empty optional, which tells it
 * apart from an empty value.
 */
#include "support/plexa/server_request.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Testing {
namespace {

std::optional<std::string> Find(const ServerRequest::Pairs& pairs, std::string_view name) {
  const auto found = std::ranges::find(pairs, name, &ServerRequest::Pairs::value_type::first);
  return found == pairs.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::string ServerRequest::Function() const {
  return Field("Function").value_or(Path);
}

std::optional<std::string> ServerRequest::Field(std::string_view name) const {
  return Find(Fields, name);
}

std::optional<std::string> ServerRequest::Header(std::string_view name) const {
  return Find(Headers, name);
}

std::vector<std::string> ServerRequest::FieldNames() const {
  std::vector<std::string> names;
  for (const auto& [name, value] : Fields) names.push_back(name);
  return names;
}

nlohmann::json ServerRequest::Json(std::string_view name) const {
  const std::string text = Field(name).value_or("");
  // `parse` would throw on malformed text, so `accept` tries it first. A missing field becomes an
  // empty text, which is not JSON, and gives null in the same way.
  return nlohmann::json::accept(text) ? nlohmann::json::parse(text) : nlohmann::json();
}

}  // namespace Testing
