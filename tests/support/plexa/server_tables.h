#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/plexa/server_functions.h"

namespace Testing {

/// The rows that the stand-in server keeps.
class ServerTables {
 public:
  using Row = nlohmann::json;

  /// Stores a row, giving it an id and the table's defaults where it has none, and returns it.
  Row Insert(const std::string& table, Row row);
  std::vector<Row>& Rows(const std::string& table) { return _tables[table]; }

  /// Runs a function and returns its reply: a line for each selected row, or "Success".
  std::string Run(const ServerFunction& function, const nlohmann::json& parameters);

  /// Fixes the time with which the server stamps rows, which is otherwise the machine's.
  void SetNow(std::string now) { _now = std::move(now); }

 private:
  class Statement;

  std::string Select(const ServerFunction& function, const Statement& statement);
  void Update(const ServerFunction& function, const Statement& statement);
  void Delete(const ServerFunction& function, const Statement& statement);
  Row Defaults(const std::string& table);
  std::string Now() const;

  std::map<std::string, std::vector<Row>> _tables;
  int _lastId = 1000;
  std::string _now;
};

}  // namespace Testing
