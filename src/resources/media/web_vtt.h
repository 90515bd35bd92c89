#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/time_span.h"

namespace Quendry {

/// One caption of a video, with the time in which it is shown.
struct VttInfo {
  /// Its lines are joined by line feeds.
  std::string Caption;
  TimeSpan StartTime;
  TimeSpan EndTime;

  bool IsShownAt(TimeSpan position) const { return StartTime <= position && position <= EndTime; }
};

/// The captions of a WebVTT text whose lines end in CR LF, whose header has the line
/// "Kind: captions", and whose cues have neither identifiers nor settings. A bad header is logged
/// and gives none; a bad timing line is logged and gives the captions before it.
std::vector<VttInfo> ParseWebVtt(std::string_view content);

}  // namespace Quendry
