#include "plexa/protocol/plexa_row.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "base/strings.h"
#include "frame/logs/error.h"
#include "plexa/protocol/secrets.h"

namespace Quendry {
namespace {

JsonValue ParseReply(std::string_view text) {
  return Json::Parse(Replace(text, R"("0000-00-00 00:00:00")", R"("0001-01-01 00:00:00")"));
}

/// Reads the form that HTTP headers use: "Fri, 01 Mar 2024 08:30:00 GMT".
std::optional<DateTime> ParseHeaderDate(const std::string& text) {
  constexpr std::string_view Months = "JanFebMarAprMayJunJulAugSepOctNovDec";
  const std::vector<std::string> words = Split(text, ' ');
  if (words.size() != 6 || words[2].size() != 3 || words[5] != "GMT") return std::nullopt;
  const size_t month = Months.find(words[2]);
  if (month == std::string_view::npos) return std::nullopt;
  return DateTime::Parse(
      fmt::format("{}-{:02}-{}T{}Z", words[3], month / 3 + 1, words[1], words[4]));
}

}  // namespace

PlexaRow::PlexaRow(const JsonValue& members) : _members(std::make_shared<JsonValue>(members)) {}

std::optional<PlexaRow> PlexaRow::Parse(std::string_view text) {
  const JsonValue value = ParseReply(text);
  return value.is_object() ? std::optional(PlexaRow(value)) : std::nullopt;
}

std::optional<std::vector<PlexaRow>> PlexaRow::ParseArray(std::string_view text) {
  const JsonValue value = ParseReply(text);
  if (!value.is_array()) return std::nullopt;
  std::vector<PlexaRow> rows;
  for (const JsonValue& element : value) {
    if (!element.is_object()) return std::nullopt;
    rows.push_back(PlexaRow(element));
  }
  return rows;
}

template <class T>
void PlexaRow::Take(std::optional<T> value, T& field) {
  if (value) {
    field = std::move(*value);
  } else {
    _spoiled = true;
  }
}

void PlexaRow::Read(std::string_view key, std::string& field) {
  if (Member(key, /*emptyCounts=*/true)) Take(Json::GetString(*_members, key), field);
}

void PlexaRow::Read(std::string_view key, double& field) {
  if (Member(key, /*emptyCounts=*/false)) Take(Json::GetDouble(*_members, key), field);
}

void PlexaRow::Read(std::string_view key, DateTime& field) {
  if (!Member(key, /*emptyCounts=*/false)) return;
  const std::string text = Json::GetString(*_members, key).value_or("");
  const std::optional<DateTime> date = DateTime::Parse(text);
  Take(date ? date : ParseHeaderDate(text), field);
}

void PlexaRow::Read(std::string_view key, std::vector<std::string>& field) {
  const JsonValue* list = Member(key, /*emptyCounts=*/false);
  if (!list) return;
  for (const JsonValue& element : *list) {
    if (element.is_string()) {
      field.push_back(element.get<std::string>());
    } else {
      _spoiled = true;
    }
  }
}

void PlexaRow::ReadAll(TextDictionary& texts) {
  for (const auto& member : _members->items()) {
    if (!member.value().is_null()) Read(member.key(), texts[member.key()]);
  }
}

const JsonValue* PlexaRow::Member(std::string_view key, bool emptyCounts) const {
  const JsonValue* value = Json::Find(*_members, key);
  const bool emptyText =
      value && value->is_string() && value->get_ref<const std::string&>().empty();
  if (!value || value->is_null() || (!emptyCounts && emptyText)) return nullptr;
  return value;
}

std::optional<int64_t> PlexaRow::ReadWhole(std::string_view key, int64_t min, int64_t max) {
  const JsonValue* value = Member(key, /*emptyCounts=*/false);
  if (!value) return std::nullopt;
  const std::optional<int64_t> number =
      value->is_boolean() ? int64_t{value->get<bool>()} : Json::GetInt64(*_members, key);
  if (number && *number >= min && *number <= max) return number;
  _spoiled = true;
  return std::nullopt;
}

void LogUnreadableRow(std::string_view text) {
  Error::WriteLine("Auth.DeserializeObject json reader exception : " + MaskSecrets(text));
}

}  // namespace Quendry
