/*
 * Turns a record's dates, times, score and state into short lines of text. Both time lines go
 * through Duration, which chooses between seconds alone and minutes with seconds. The average is
 * preferred where it can be formed, and the total stands in otherwise.
 */
#include "reports/results/summary_texts.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "data/tree/result_group.h"
#include "resources/languages/system_language.h"

namespace Quendry::SummaryTexts {
namespace {

namespace Teacher = SystemLanguage::Teacher;

constexpr int64_t Second = 1000;
constexpr int64_t Minute = 60 * Second;

/// 0 unless every member is a timed group.
int64_t AverageTime(const ResultGroup& record) {
  int64_t sum = 0;
  for (const Ref<ResultItem>& item : record.Items()) {
    const auto group = item.As<ResultGroup>();
    // A single member without a time rules the average out, and the 0 sends TimeTakenLine to the
    // total.
    if (!group || group->TimeTaken() <= 0) return 0;
    sum += group->TimeTaken();
  }
  return record.Items().empty() ? 0 : sum / std::ssize(record.Items());
}

}  // namespace

std::string Labelled(const Ref<TextResource>& label, const std::string& value) {
  return label->Text() + ": " + value;
}

std::string Activity(const std::string& activity, const std::string& category) {
  // Trimmed only when joined: "Quiz " and " Maths" give "Quiz - Maths".
  return category.empty() ? activity : Trim(activity) + " - " + Trim(category);
}

std::string Percent(double score) {
  return std::to_string(ToInt(score)) + "%";
}

std::string Completion(std::optional<bool> complete) {
  if (!complete) return "";
  return (*complete ? Teacher::Completed() : Teacher::Incomplete())->Text();
}

std::string DateLine(DateTime localTime) {
  return Labelled(Teacher::HeaderDate(), ResultGroup::ShortDateString(localTime));
}

std::string TimeLine(DateTime localTime) {
  return Labelled(Teacher::HeaderTime(), ResultGroup::ShortTimeString(localTime));
}

std::optional<std::string> Duration(int64_t milliseconds) {
  if (milliseconds < 1) return std::nullopt;
  // Parts of a second are dropped: 65,500 leaves 5,500 after the minute, which gives 5.
  const std::string seconds = std::to_string(milliseconds % Minute / Second);
  if (milliseconds < Minute) return FillPlaceholders(Teacher::HeaderTimeS()->Text(), {seconds});
  // Hours are not split off, so 3,725,000 gives 62 minutes and 5 seconds.
  const std::string minutes = std::to_string(milliseconds / Minute);
  return FillPlaceholders(Teacher::HeaderTimeMs()->Text(), {minutes, seconds});
}

std::string TotalTimeLine(int64_t milliseconds) {
  if (milliseconds <= Second) return "";
  // Duration has a value here, as anything below a millisecond has returned above.
  return Labelled(Teacher::HeaderTimeTaken(), *Duration(milliseconds));
}

std::string TimeTakenLine(const ResultGroup& record) {
  const int64_t average = AverageTime(record);
  if (average <= Second) return TotalTimeLine(record.TimeTaken());
  return Labelled(Teacher::HeaderTimeAve(), *Duration(average));
}

}  // namespace Quendry::SummaryTexts
