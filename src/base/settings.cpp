#include "base/settings.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"

namespace Base::Settings {
namespace {

using Table = std::map<std::string, std::string>;

Table Defaults() {
  return nlohmann::json::parse(DefaultsText()).get<Table>();
}

Table& Values() {
  static Table values = Defaults();
  return values;
}

std::string& Entry(std::string_view key) {
  const auto found = Values().find(std::string(key));
  if (found == Values().end()) throw std::out_of_range(fmt::format("No setting \"{}\"", key));
  return found->second;
}

void ApplyOverrides(const nlohmann::json& overrides, const std::string& fileName) {
  if (!overrides.is_object()) {
    LogError(fmt::format("{}: the settings must be one JSON object", fileName));
    return;
  }
  for (const auto& [key, value] : overrides.items()) {
    if (!Values().contains(key)) {
      LogWarning(fmt::format("{}: there is no setting \"{}\"", fileName, key));
    } else if (!value.is_string()) {
      LogWarning(fmt::format("{}: the setting \"{}\" must be a text", fileName, key));
    } else {
      Set(key, value.get<std::string>());
    }
  }
}

}  // namespace

std::string Get(std::string_view key) {
  return Entry(key);
}

void Set(std::string_view key, std::string value) {
  Entry(key) = std::move(value);
}

void LoadOverrides(const std::filesystem::path& file) {
  std::optional<std::string> text;
  try {
    text = Files::ReadIfExists(file);
    if (text) ApplyOverrides(nlohmann::json::parse(*text), file.string());
  } catch (const nlohmann::json::parse_error& error) {
    // The parser's own message quotes the text around the fault, which may be a key.
    const std::string_view before = std::string_view(*text).substr(0, error.byte - 1);
    LogError(fmt::format("{}: malformed JSON at line {}, column {}", file.string(),
                         std::ranges::count(before, '\n') + 1, before.size() - before.rfind('\n')));
  } catch (const std::exception& error) {
    LogError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

void Reset() {
  Values() = Defaults();
}

}  // namespace Base::Settings
