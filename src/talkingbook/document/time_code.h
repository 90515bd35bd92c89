#pragma once

#include <limits>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

#include "base/time_span.h"

namespace Quendry {

struct VttInfo;

/// A content element names a range that cannot be.
class TimeCodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A range of a recording, in seconds from its start.
class TimeCode {
 public:
  /// Of MP3 frames of 1152 samples at 44.1 kHz.
  static constexpr double FramesPerSecond = 38.28125;
  /// The end of a range that runs to the end of its recording.
  static constexpr double OpenEnd = std::numeric_limits<double>::max();

  constexpr TimeCode() = default;
  constexpr TimeCode(double audioStart, double audioEnd) : _start(audioStart), _end(audioEnd) {}
  /// Reads `AudioStart` and `AudioEnd` (milliseconds), or else `FrameStart` and `FrameEnd`; what is
  /// missing becomes `min` or `max`. Logs and throws `TimeCodeError` for an unreadable frame
  /// number, a reversed range and one outside the limits. A `max` of 0 sets no limit.
  TimeCode(pugi::xml_node info, double min, double max);
  /// The time in which a video's caption is shown.
  explicit TimeCode(const VttInfo& cue);

  static constexpr TimeCode FromFrames(int frameStart, int frameEnd) {
    return {frameStart / FramesPerSecond, frameEnd / FramesPerSecond};
  }

  constexpr double AudioStart() const { return _start; }
  constexpr double AudioEnd() const { return _end; }
  constexpr bool Valid() const { return _start < _end; }
  /// Whether it lies at the very start of the recording, as it does for content without times.
  constexpr bool IsUntimed() const { return _start < 0.001 && _end < 0.001; }
  constexpr TimeSpan Duration() const { return TimeSpan::FromSeconds(_end - _start); }
  std::string ToString() const;

  constexpr bool operator==(const TimeCode&) const = default;

  /// From the start of the first to the end of the second; either may be missing.
  static std::optional<TimeCode> Join(std::optional<TimeCode> first,
                                      std::optional<TimeCode> second);
  /// Whether two positions fall in the same hundredth of a second.
  static bool SamePosition(double first, double second);

 private:
  double _start = 0;
  double _end = 0;
};

}  // namespace Quendry
