#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// The endpoint that serves a function.
enum class ServerLevel { Student, Teacher, Account };

/// What one of the stand-in's row functions does, much as a prepared statement would say it.
struct ServerFunction {
  enum class Verb { Select, Insert, Update, Delete };

  std::string_view Name;
  ServerLevel Level;
  Verb Action;
  std::string_view Table;
  std::string_view Types;
  /// One blank-separated word for each parameter, saying what it is used for:
  ///
  ///     name     stored in that column        ?name    the column must equal it
  ///     >name    the column is at least it    <name    the column is at most it
  ///     |name    this or another | must match !name    the column must differ from it
  ///     #        the most rows to answer      -        not used
  std::string_view Parameters;
  /// A selection answers each value of this column once.
  std::string_view Distinct = {};
};

/// Every row function that the app calls. A name can appear with several lists of types.
const std::vector<ServerFunction>& ServerFunctions();

}  // namespace Testing
