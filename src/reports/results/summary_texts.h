#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/namespaces.h"
#include "base/object.h"

namespace Quendry {
class ResultGroup;
class TextResource;
}  // namespace Quendry

/// The lines that sum a record up, on screen and on paper. A line with nothing to say is empty.
namespace Quendry::SummaryTexts {

/// Such as "Name: Ann".
std::string Labelled(const Ref<TextResource>& label, const std::string& value);

std::string Activity(const std::string& activity, const std::string& category);
/// Cut to a whole number, such as "66%".
std::string Percent(double score);
std::string Completion(std::optional<bool> complete);
std::string DateLine(DateTime localTime);
std::string TimeLine(DateTime localTime);

/// Such as "1m 5s" or "59s"; none below a millisecond.
std::optional<std::string> Duration(int64_t milliseconds);
/// Only a time of more than a second is worth a line.
std::string TotalTimeLine(int64_t milliseconds);
/// The average of the record's members when all are timed groups, and otherwise its total.
std::string TimeTakenLine(const ResultGroup& record);

}  // namespace Quendry::SummaryTexts
