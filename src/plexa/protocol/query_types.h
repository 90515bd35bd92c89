#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/routine.h"

namespace Quendry {

/// A text that can be absent, which the server tells from an empty one.
using OptionalText = std::optional<std::string>;
using TextDictionary = std::map<std::string, std::string>;

/// A server call. It gives its waiter true when the call was made and answered without any error.
/// Always test that before taking "no rows" to mean that there are none.
///
/// Callbacks may be empty. They run on the main thread and never after the routine has ended or
/// was stopped, so they may capture the waiting routine's locals by reference.
using QueryRoutine = RoutineOf<bool>;

/// Receives a reply piece by piece: (row, none), (none, error), and the end mark (none, none).
using ReplyCallback = std::function<void(const OptionalText& result, const OptionalText& error)>;

/// Calls a callback that may be empty.
template <class Callback, class... Arguments>
void Notify(const Callback& callback, Arguments&&... arguments) {
  if (callback) callback(std::forward<Arguments>(arguments)...);
}

/// A parameter of a server function: a text, a whole number, a decimal number or null. Yes and no
/// travel as 1 and 0.
class QueryValue {
 public:
  using Variant = std::variant<std::monostate, std::string, int64_t, double>;

  QueryValue(std::nullopt_t) {}
  QueryValue(std::string text) : _value(std::move(text)) {}
  QueryValue(const char* text) : _value(std::string(text)) {}
  QueryValue(std::integral auto number) : _value(static_cast<int64_t>(number)) {}
  QueryValue(double number) : _value(number) {}
  template <class T>
  QueryValue(const std::optional<T>& value)
      : QueryValue(value ? QueryValue(*value) : std::nullopt) {}

  const Variant& Value() const { return _value; }

 private:
  Variant _value;
};

using QueryParameters = std::vector<QueryValue>;

/// A server function with its arguments.
struct ServerCall {
  std::string Function;
  /// One letter for each parameter: "s" text, "i" whole number, "d" decimal number.
  std::string Types = {};
  QueryParameters Parameters = {};
};

}  // namespace Quendry
