#pragma once

#include <concepts>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>

#include "base/date_time.h"
#include "base/json.h"
#include "plexa/protocol/query_types.h"

namespace Quendry {

/// One JSON object of a reply, from which a record takes its fields in its `Read` function. Keys
/// match in any letter case, numbers may come as texts, and the server's zero date is the minimum
/// date. A missing or null member leaves its field alone; one that does not fit spoils the row.
class PlexaRow {
 public:
  /// None unless the text is a JSON object.
  static std::optional<PlexaRow> Parse(std::string_view text);
  /// None unless the text is a JSON array of objects.
  static std::optional<std::vector<PlexaRow>> ParseArray(std::string_view text);

  bool IsSpoiled() const { return _spoiled; }

  void Read(std::string_view key, std::string& field);
  void Read(std::string_view key, double& field);
  void Read(std::string_view key, DateTime& field);
  void Read(std::string_view key, std::vector<std::string>& field);

  template <std::integral Whole>
  void Read(std::string_view key, Whole& field) {
    if (const std::optional<int64_t> number =
            ReadWhole(key, std::numeric_limits<Whole>::min(), std::numeric_limits<Whole>::max())) {
      field = static_cast<Whole>(*number);
    }
  }

  template <class T>
  void Read(std::string_view key, std::optional<T>& field) {
    if (Member(key, /*emptyCounts=*/std::same_as<T, std::string>)) Read(key, field.emplace());
  }

  /// Takes every member that is not null, as a text.
  void ReadAll(TextDictionary& texts);

 private:
  explicit PlexaRow(const JsonValue& members);

  const JsonValue* Member(std::string_view key, bool emptyCounts) const;
  std::optional<int64_t> ReadWhole(std::string_view key, int64_t min, int64_t max);
  template <class T>
  void Take(std::optional<T> value, T& field);

  std::shared_ptr<const JsonValue> _members;
  bool _spoiled = false;
};

/// A record or none: a `Ref` for records that make calls of their own, else an optional value.
template <class T>
using RecordOf = std::conditional_t<std::derived_from<T, Object>, Ref<T>, std::optional<T>>;

/// Logs a reply text that could not be read, without the secrets in it.
void LogUnreadableRow(std::string_view text);

/// None when a member of the row does not fit its field.
template <class T>
RecordOf<T> RecordFromRow(PlexaRow row) {
  RecordOf<T> record;
  if constexpr (std::derived_from<T, Object>) {
    record = Make<T>();
  } else {
    record.emplace();
  }
  if constexpr (std::same_as<T, TextDictionary>) {
    row.ReadAll(*record);
  } else {
    record->Read(row);
  }
  if (row.IsSpoiled()) return {};
  return record;
}

/// Reads a JSON object as a record or a `TextDictionary`. Logs an unreadable one, and gives none.
template <class T>
RecordOf<T> ReadRecord(std::string_view text) {
  const std::optional<PlexaRow> row = PlexaRow::Parse(text);
  RecordOf<T> record = row ? RecordFromRow<T>(*row) : RecordOf<T>();
  if (!record) LogUnreadableRow(text);
  return record;
}

/// Reads a JSON array of plain records. Logs an unreadable one, and gives none.
template <class T>
std::optional<std::vector<T>> ReadRecords(std::string_view text) {
  if (const std::optional<std::vector<PlexaRow>> rows = PlexaRow::ParseArray(text)) {
    std::vector<T> records;
    for (const PlexaRow& row : *rows) {
      if (std::optional<T> record = RecordFromRow<T>(row)) records.push_back(std::move(*record));
    }
    if (records.size() == rows->size()) return records;
  }
  LogUnreadableRow(text);
  return std::nullopt;
}

}  // namespace Quendry
