#pragma once

#include <string>
#include <vector>

#include "base/log.h"

namespace Testing {

/// Collects what is logged during its life, for tests that run without a window.
class LogCapture {
 public:
  LogCapture()
      : _previous(Base::SetLogSink(
            [this](Base::LogLevel, const std::string& line) { _lines.push_back(line); })) {}
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { Base::SetLogSink(_previous); }

  const std::vector<std::string>& Lines() const { return _lines; }

 private:
  std::vector<std::string> _lines;
  Base::LogSink _previous;
};

}  // namespace Testing
