/*
 * Turns caption text into a list of timed cues. The text is split into lines, the header is
 * checked, and then one loop takes a timing line and the caption lines after it, up to an empty
 * line.
 */
#include "resources/media/web_vtt.h"

#include <algorithm>
#include <optional>

#include "base/numbers.h"
#include "base/strings.h"
#include "frame/logs/error.h"

namespace Quendry {
namespace {

constexpr size_t HeaderLines = 4;

// Empty parts are kept, because an empty line is what ends a caption.
std::vector<std::string> SplitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos;) {
    parts.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  parts.emplace_back(text);
  return parts;
}

bool HasHeader(const std::vector<std::string>& lines) {
  // The size is tested first, so that the lines can be read. The third line may hold anything.
  return lines.size() > HeaderLines && lines[0] == "WEBVTT" && lines[1] == "Kind: captions" &&
         lines[3].empty();
}

/// Reads hours:minutes:seconds, with or without a fraction.
std::optional<TimeSpan> ParseTime(std::string_view text) {
  const std::string time = Trim(text);
  const std::vector<std::string> parts = Split(time, ':');
  // "00:01:02.500" gives 62.5 seconds; "01:02.500" lacks the hours and is refused, as are signs
  // and letters.
  if (parts.size() != 3 || time.find_first_not_of("0123456789:.") != std::string::npos) return {};
  const std::optional<int> hours = ParseInt(parts[0]);
  const std::optional<int> minutes = ParseInt(parts[1]);
  const std::optional<double> seconds = ParseDouble(parts[2]);
  if (!hours || !minutes || !seconds || *minutes >= 60 || *seconds >= 60) return {};
  return TimeSpan::FromHours(*hours) + TimeSpan::FromMinutes(*minutes) +
         TimeSpan::FromSeconds(*seconds);
}

std::optional<VttInfo> ParseTiming(std::string_view line) {
  const std::vector<std::string> times = SplitAt(line, " --> ");
  if (times.size() != 2) return {};
  const std::optional<TimeSpan> start = ParseTime(times[0]);
  const std::optional<TimeSpan> end = ParseTime(times[1]);
  if (!start || !end) return {};
  return VttInfo{.Caption = {}, .StartTime = *start, .EndTime = *end};
}

}  // namespace

std::vector<VttInfo> ParseWebVtt(std::string_view content) {
  const std::vector<std::string> lines = SplitAt(content, "\r\n");
  if (!HasHeader(lines)) {
    Error::WriteLine("Video.SetVttContent error: " + std::string(content));
    return {};
  }

  std::vector<VttInfo> cues;
  // A timing line needs a line after it, so a last empty line is not read as a bad time.
  for (size_t line = HeaderLines; line + 1 < lines.size(); ++line) {
    std::optional<VttInfo> cue = ParseTiming(lines[line]);
    if (!cue) {
      Error::WriteLine("Video.SetVttContent times error: " + lines[line]);
      break;
    }
    cue->Caption = lines[++line];
    while (++line < lines.size() && !lines[line].empty()) cue->Caption += "\n" + lines[line];
    cues.push_back(std::move(*cue));
  }
  return cues;
}

}  // namespace Quendry
