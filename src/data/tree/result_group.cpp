/*
 * Adds up scores and times as members join a group, and writes and reads the group with its
 * members. `AddNew` and the helpers built on it go through `Add`, so a member's score is counted
 * on entry; loading uses `Add` as well and then puts the stored duration in place.
 */
#include "data/tree/result_group.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"
#include "base/xml.h"
#include "data/tree/result_sound.h"
#include "engine/system/locale.h"
#include "plexa/records/plexa_result.h"

namespace Quendry {
namespace {

template <class Node, class... Arguments>
Ref<Node> AddNew(ResultGroup& group, Arguments&&... arguments) {
  auto node = Make<Node>(std::forward<Arguments>(arguments)...);
  group.Add(node);
  return node;
}

}  // namespace

std::string ResultGroup::ShortDateString(DateTime date) {
  return Engine::Locale::ShortDate(date);
}

std::string ResultGroup::ShortTimeString(DateTime time) {
  return time.ToString("h:mm tt");
}

void ResultGroup::Init() {
  _startTime = _completionTime = DateTime::Now();
}

void ResultGroup::Init(const PlexaResultItem& row) {
  ResultResponse::Init(row);
  _completionTime = DateTime::Now();
  // Counted back from now: 90000 ms at 10:05:00 gives a start of 10:03:30, and a missing duration
  // gives equal times.
  _startTime = _completionTime - TimeSpan::FromMilliseconds(row.time_taken.value_or(0));
}

int64_t ResultGroup::TimeTaken() const {
  return (_completionTime - _startTime).Ticks() / TimeSpan::kTicksPerMillisecond;
}

void ResultGroup::SetTimeTaken(int64_t milliseconds) {
  _completionTime = _startTime + TimeSpan::FromMilliseconds(static_cast<double>(milliseconds));
}

void ResultGroup::Add(const Ref<ResultItem>& item) {
  const auto group = item.As<ResultGroup>();
  // A group brings its own completion time, and the maximum keeps an earlier one from moving this
  // group's back.
  _completionTime = group ? std::max(_completionTime, group->CompletionTime()) : DateTime::Now();
  if (const auto response = item.As<ResultResponse>()) AddScoreOf(*response);
  if (item) Append(item);
}

Ref<ResultItem> ResultGroup::AddItem(std::string text) {
  return AddNew<ResultItem>(*this, std::move(text));
}

Ref<ResultResponse> ResultGroup::AddResponse(std::string text, bool correct) {
  return AddNew<ResultResponse>(*this, std::move(text), correct);
}

Ref<ResultResponse> ResultGroup::AddResponse(std::string text, int partial, int total) {
  return AddNew<ResultResponse>(*this, std::move(text), partial, total);
}

Ref<ResultSound> ResultGroup::AddSound(std::string text, const Ref<Sound>& sound) {
  return AddNew<ResultSound>(*this, std::move(text), sound);
}

std::string ResultGroup::DisplayItems() const {
  std::string text;
  for (const Ref<ResultItem>& member : _items) {
    for (const std::string& line : SplitLines(member->ToString())) {
      // Nested groups have indented their lines already, so each level adds three spaces: a member
      // two levels down gets six.
      if (!line.empty()) text += "   " + line + "\n";
    }
  }
  return text;
}

std::string ResultGroup::ToString() const {
  std::string text = fmt::format("Time: {}ms\n", TimeTaken());
  if (Total() > 0) text += fmt::format("Score: {}%\n", FormatNumber(Percent()));
  return text + DisplayItems();
}

pugi::xml_node ResultGroup::Serialize(pugi::xml_node parent) const {
  const pugi::xml_node element = ResultResponse::Serialize(parent);
  if (TimeTaken() > 0) Xml::SetAttribute(element, XmlTimeTaken, std::to_string(TimeTaken()));
  for (const Ref<ResultItem>& member : _items) member->Serialize(element);
  return element;
}

void ResultGroup::Deserialize(pugi::xml_node element) {
  for (const pugi::xml_node child : element.children()) {
    if (const Ref<ResultItem> member = GetItem(child)) Add(member);
  }
  // Follows the loop because `Add` moves the completion time to the moment of loading for members
  // other than groups.
  SetTimeTaken(ParseInt64(element.attribute(XmlTimeTaken).value()).value_or(0));
  ResultResponse::Deserialize(element);
  // A loaded group has no text of its own, whatever the base class took from the element.
  SetText("");
}

}  // namespace Quendry
