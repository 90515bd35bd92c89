#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "base/namespaces.h"

namespace Base {

enum class LogLevel { Info, Warning, Error, Exception };

using LogSink = std::function<void(LogLevel level, const std::string& message)>;

/// Routes the messages of the layers below the framework, and returns the previous sink. Without
/// a sink, and for messages that the sink itself causes, they go to standard error.
LogSink SetLogSink(LogSink sink);

void Log(LogLevel level, std::string_view message);
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// Logs a failure as its type's name and its message.
void LogException(const std::exception_ptr& failure);

/// Runs `action` and logs whatever it throws. Returns whether it ran to its end.
template <class Action>
bool Guarded(Action&& action) {
  try {
    action();
    return true;
  } catch (...) {
    LogException(std::current_exception());
    return false;
  }
}

}  // namespace Base
