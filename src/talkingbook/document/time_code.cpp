/*
 * Reads and checks the range of a recording that a piece of text covers, in seconds. Each end
 * comes from an attribute in milliseconds or else in frames, with the caller's limits as
 * fallbacks. A range that runs backwards or leaves the limits is logged and thrown as an error.
 */
#include "talkingbook/document/time_code.h"

#include <cmath>

#include "base/numbers.h"
#include "frame/logs/error.h"
#include "frame/utils/xml_utils.h"
#include "resources/media/web_vtt.h"

namespace Quendry {
namespace {

/// The names that go with one end of a range.
struct RangeEnd {
  const char* milliseconds;
  const char* frames;
  const char* logLabel;
};

constexpr RangeEnd Start{"AudioStart", "FrameStart", "start:"};
constexpr RangeEnd End{"AudioEnd", "FrameEnd", "end:"};

double ReadSeconds(pugi::xml_node info, const RangeEnd& end, double fallback) {
  // Milliseconds hide the frames even when unreadable, and then the fallback is used; unreadable
  // frames throw. "1500" gives 1.5.
  if (const auto text = XmlUtils::TryGetAttribute(info, end.milliseconds)) {
    const std::optional<int> milliseconds = ParseInt(*text);
    return milliseconds ? *milliseconds / 1000.0 : fallback;
  }
  const std::string text = XmlUtils::GetAttribute(info, end.frames);
  if (text.empty()) return fallback;
  if (const std::optional<int> frames = ParseInt(text)) return *frames / TimeCode::FramesPerSecond;
  Error::WriteLine(end.logLabel + text);
  throw TimeCodeError(std::string("Invalid ") + end.milliseconds);
}

}  // namespace

TimeCode::TimeCode(pugi::xml_node info, double min, double max)
    : _start(ReadSeconds(info, Start, min)), _end(ReadSeconds(info, End, max)) {
  if (_end < _start) {
    Error::WriteLine("AudioStart:{} FrameEnd:{}", _start, _end);
    throw TimeCodeError("TimeCode AudioStart is after AudioEnd: " + FormatNumber(_start));
  }
  // A max of 0 sets no limit, though it is still the end when none is given.
  if (max > 0 && _end > max) {
    Error::WriteLine("AudioEnd:{} max:{}", _end, max);
    throw TimeCodeError("AudioEnd after max allowed: " + FormatNumber(_end));
  }
  if (_start < min) {
    Error::WriteLine("AudioStart:{} min:{}", _start, min);
    throw TimeCodeError("AudioStart before min allowed: " + FormatNumber(_start));
  }
}

TimeCode::TimeCode(const VttInfo& cue)
    : TimeCode(cue.StartTime.TotalSeconds(), cue.EndTime.TotalSeconds()) {}

std::string TimeCode::ToString() const {
  return "TimeCode: " + FormatNumber(_start) + " - " + FormatNumber(_end);
}

std::optional<TimeCode> TimeCode::Join(std::optional<TimeCode> first,
                                       std::optional<TimeCode> second) {
  // The two are not compared, so the earlier range must come first. With only one, that one is
  // returned.
  if (first && second) return TimeCode(first->_start, second->_end);
  return first ? first : second;
}

bool TimeCode::SamePosition(double first, double second) {
  // Cuts to hundredths rather than rounding: 1.231 and 1.238 match, but 1.238 and 1.242 do not.
  return std::trunc(first * 100) == std::trunc(second * 100);
}

}  // namespace Quendry
