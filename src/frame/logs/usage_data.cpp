#include "frame/logs/usage_data.h"

#include "base/strings.h"
#include "frame/utils/xml_utils.h"

namespace Quendry {

UsageData UsageData::StartingAt(std::string user, DateTime date) {
  return {.User = std::move(user), .Day = date.Day(), .Start = GetTimestamp(date)};
}

UsageData UsageData::Read(pugi::xml_node element) {
  return {.User = XmlUtils::GetAttribute(element, "User"),
          .Day = XmlUtils::GetIntAttribute(element, "Day", 0),
          .Start = XmlUtils::GetIntAttribute(element, "Start", -1),
          .Stop = XmlUtils::GetIntAttribute(element, "Stop", -1)};
}

void UsageData::Write(pugi::xml_node element) const {
  Xml::SetAttribute(element, "User", User);
  Xml::SetAttribute(element, "Day", std::to_string(Day));
  Xml::SetAttribute(element, "Start", std::to_string(Start));
  Xml::SetAttribute(element, "Stop", std::to_string(Stop));
}

std::vector<std::string> UsageData::Users() const {
  return User.empty() ? std::vector<std::string>() : Split(User, ',');
}

bool UsageData::Valid() const {
  return !User.empty() && Day >= 1 && Day <= 31 && Start >= 0 && Stop >= 0 && Stop <= MinutesPerDay;
}

}  // namespace Quendry
