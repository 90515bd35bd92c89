/*
 * Carries out row functions on tables held in memory as lists of JSON objects. `Run` pairs a
 * function's parameter words with the values sent, in a `Statement`, which then gives inserts and
 * updates their columns and tells selections, updates and deletions which rows are meant. A table
 * comes into being when it is first named, so an unknown name means an empty table and no error.
 * One id counter serves the whole store.
 */
#include "support/plexa/server_tables.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <limits>
#include <set>
#include <sstream>

namespace Testing {
namespace {

using Row = ServerTables::Row;

// Gives null for a column that the row lacks, so a missing column and a null one compare as equal.
Row Column(const Row& row, std::string_view name) {
  return row.value(std::string(name), Row());
}

}  // namespace

/// A function's parameters, sorted into the values to store and the conditions on rows.
class ServerTables::Statement {
 public:
  // Words and values are paired by position. With the words "name ?id #" and the values ["Ann",
  // "7", 5], "Ann" is to be stored as `name`, a row must have the `id` "7", and at most 5 rows are
  // answered.
  Statement(const ServerFunction& function, const nlohmann::json& parameters) {
    std::istringstream words{std::string(function.Parameters)};
    for (const nlohmann::json& parameter : parameters) {
      std::string word;
      words >> word;
      if (word == "#") {
        _limit = parameter.get<size_t>();
      } else if (word.find_first_of("?<>|!") == 0) {
        _conditions.push_back({word.front(), word.substr(1), parameter});
      } else if (word != "-") {
        _values[word] = parameter;
      }
    }
  }

  const Row& Values() const { return _values; }
  size_t Limit() const { return _limit; }

  // Conditions marked `|` form one group in which a single match is enough, and the others must
  // each hold: "?a |b |c" means a and (b or c). Without conditions each row matches, so an update
  // or deletion then reaches the whole table.
  bool Matches(const Row& row) const {
    bool hasAlternatives = false;
    bool alternativeHolds = false;
    for (const Condition& condition : _conditions) {
      if (condition.Kind == '|') {
        hasAlternatives = true;
        alternativeHolds = alternativeHolds || condition.Holds(row);
      } else if (!condition.Holds(row)) {
        return false;
      }
    }
    return !hasAlternatives || alternativeHolds;
  }

 private:
  struct Condition {
    char Kind;
    std::string Name;
    Row Value;

    bool Holds(const Row& row) const {
      const Row stored = Column(row, Name);
      // JSON values of one type compare as expected, texts by their bytes, so dates with the year
      // first are in order of time. Null sorts below numbers and texts, so a row that lacks the
      // column passes a `<` condition on those.
      if (Kind == '>') return stored >= Value;
      if (Kind == '<') return stored <= Value;
      // Asks for equality, or for `!` its opposite: with 1 stored and 2 given, both sides are
      // false and the row passes.
      return (stored == Value) == (Kind != '!');
    }
  };

  Row _values = Row::object();
  std::vector<Condition> _conditions;
  size_t _limit = std::numeric_limits<size_t>::max();
};

Row ServerTables::Insert(const std::string& table, Row row) {
  Row stored = Defaults(table);
  // The caller's columns replace the defaults, so an id that the row brings with it is kept.
  stored.update(row);
  if (table == "user_messages") {
    for (const Row& message : Rows("messages")) {
      // The message's columns are copied in at this moment and win over the row's own. Later
      // changes to the message do not reach the copy.
      if (Column(message, "message_id") == Column(row, "message_id")) stored.update(message);
    }
  }
  Rows(table).push_back(stored);
  return stored;
}

std::string ServerTables::Run(const ServerFunction& function, const nlohmann::json& parameters) {
  const Statement statement(function, parameters);
  switch (function.Action) {
    case ServerFunction::Verb::Select:
      return Select(function, statement);
    case ServerFunction::Verb::Insert:
      Insert(std::string(function.Table), statement.Values());
      break;
    case ServerFunction::Verb::Update:
      Update(function, statement);
      break;
    case ServerFunction::Verb::Delete:
      Delete(function, statement);
      break;
  }
  return "Success\n";
}

std::string ServerTables::Select(const ServerFunction& function, const Statement& statement) {
  // Works on a copy, so that sorting leaves the table in its order of insertion.
  std::vector<Row> rows = Rows(std::string(function.Table));
  if (function.Table == "result_items") {
    // A row without `sort` counts as 0, and rows with equal values stay in their order of
    // insertion.
    std::ranges::stable_sort(rows, {}, [](const Row& row) { return row.value("sort", 0); });
  }

  std::string reply;
  size_t count = 0;
  std::set<Row> seen;
  for (const Row& row : rows) {
    if (!statement.Matches(row)) continue;
    // Repeats are dropped before rows are counted, so they do not use up the limit: from A, A, B
    // with a limit of 2, both A and B are answered.
    if (!function.Distinct.empty() && !seen.insert(Column(row, function.Distinct)).second) continue;
    if (++count > statement.Limit()) break;
    reply += row.dump() + "\n";
  }
  return reply;
}

void ServerTables::Update(const ServerFunction& function, const Statement& statement) {
  Row values = statement.Values();
  // These columns are set here whatever the parameters say.
  if (function.Table == "user_preferences") values["date"] = Now();
  if (function.Name == "MarkMessageRead") values["read"] = 1;
  if (function.Name == "ClearVerificationCode") values["verification_code"] = nullptr;

  for (Row& row : Rows(std::string(function.Table))) {
    if (statement.Matches(row)) row.update(values);
  }
}

void ServerTables::Delete(const ServerFunction& function, const Statement& statement) {
  std::erase_if(Rows(std::string(function.Table)), [&](const Row& row) {
    if (function.Name == "PurgeExpiredMessages") {
      // This function goes by the expiry alone and ignores the conditions. The times are compared
      // as texts, so `expires` must be written in the form that `Now` gives; a row without a text
      // there is kept.
      const Row expires = Column(row, "expires");
      return expires.is_string() && expires.get<std::string>() < Now();
    }
    return statement.Matches(row);
  });

  // Items go with their result: whatever refers to a result that no longer exists is removed as
  // well.
  if (function.Table != "results") return;
  std::set<Row> remaining;
  for (const Row& result : Rows("results")) remaining.insert(Column(result, "results_id"));
  std::erase_if(Rows("result_items"),
                [&](const Row& item) { return !remaining.contains(Column(item, "results_id")); });
}

Row ServerTables::Defaults(const std::string& table) {
  // The counter moves on for each insertion, even into a table that takes no id from it. The first
  // id is "1001", a text and not a number.
  const std::string id = std::to_string(++_lastId);
  if (table == "users") return {{"user_id", id}};
  if (table == "students") return {{"student_id", id}, {"active", 1}};
  if (table == "results") return {{"results_id", id}};
  if (table == "usage") return {{"usage_id", id}};
  if (table == "errors") return {{"error_id", id}, {"count", 1}};
  if (table == "user_messages") return {{"user_message_id", id}, {"date", Now()}, {"read", 0}};
  if (table == "user_preferences") return {{"date", Now()}};
  return Row::object();
}

std::string ServerTables::Now() const {
  if (!_now.empty()) return _now;
  // Without a fixed time this is UTC, to the second.
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::time(nullptr)));
}

}  // namespace Testing
