/*
 * Passes messages to the installed sink, or to standard error when there is none or the sink
 * itself is logging. The other logging functions all end in Log.
 */
#include "base/log.h"

#include <cstdio>
#include <utility>

#include "base/object.h"
#include "base/scope_exit.h"

namespace Base {
namespace {

LogSink& Sink() {
  static auto* sink = new LogSink;  // Never deleted: other statics may log as they go.
  return *sink;
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
  return std::exchange(Sink(), std::move(sink));
}

void Log(LogLevel level, std::string_view message) {
  // Kept per thread, so one thread inside the sink does not divert another's messages.
  static thread_local bool insideSink = false;
  const std::string text(message);
  if (!Sink() || insideSink) {
    // Info messages are dropped on this route.
    if (level != LogLevel::Info) std::fprintf(stderr, "%s\n", text.c_str());
    return;
  }
  insideSink = true;
  const ScopeExit leave([] { insideSink = false; });
  // Calls a copy, so the sink may replace itself while running. If it throws, Guarded logs that
  // while insideSink is still set, so it goes to standard error instead of recursing.
  Guarded([&, sink = Sink()] { sink(level, text); });
}

void LogInfo(std::string_view message) {
  Log(LogLevel::Info, message);
}

void LogWarning(std::string_view message) {
  Log(LogLevel::Warning, message);
}

void LogError(std::string_view message) {
  Log(LogLevel::Error, message);
}

void LogException(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    Log(LogLevel::Exception, TypeName(typeid(error)) + ": " + error.what());
  } catch (...) {
    Log(LogLevel::Exception, "Unknown exception");
  }
}

}  // namespace Base
