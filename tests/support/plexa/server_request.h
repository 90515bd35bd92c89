#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Testing {

/// One request as the stand-in server received it.
struct ServerRequest {
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  std::string Path;
  /// The posted form in the order sent, file parts included; for a GET, the address's query.
  Pairs Fields;
  Pairs Headers;
  /// The path with its query, as it was sent.
  std::string Target = {};

  /// The `Function` field, or the path of a request that has none.
  std::string Function() const;
  std::optional<std::string> Field(std::string_view name) const;
  std::optional<std::string> Header(std::string_view name) const;
  std::vector<std::string> FieldNames() const;
  /// A field read as JSON ("ParamList", "Request"); null when it is missing or malformed.
  nlohmann::json Json(std::string_view name) const;
};

}  // namespace Testing
