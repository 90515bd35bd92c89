/*
 * Marks a new group with its type and adds it to the owner, and turns colours into text and back.
 * Derived writers store colours through `SetColorAttribute`, and their readers get them back
 * through `ColorFromString`. The text form is shared by the two converters and has to change in
 * both.
 */
#include "data/custom/custom_result.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "base/strings.h"

namespace Quendry {

CustomResult::CustomResult(ResultGroup& owner, const std::string& type) {
  _group->SetAttributeValue(CustomTypeAttribute, type);
  owner.Add(_group);
}

std::optional<Color> CustomResult::ColorFromString(const std::optional<std::string>& text,
                                                   std::optional<Color> defaultColor) {
  constexpr std::string_view kOpening = "rgb(";
  // The shortest text that passes is "rgb()", so the length computed below is never negative.
  if (!text || !text->starts_with(kOpening) || !text->ends_with(')')) return defaultColor;
  std::vector<int> channels;
  for (const std::string& part :
       Split(text->substr(kOpening.size(), text->size() - kOpening.size() - 1), ',')) {
    // An unreadable part becomes -1 and so fails the same range check as 256 does.
    const int channel = ParseInt(part).value_or(-1);
    if (channel < 0 || channel > 255) return defaultColor;
    channels.push_back(channel);
  }
  if (channels.size() != 3) return defaultColor;
  return Color(channels[0], channels[1], channels[2]);
}

std::string CustomResult::ColorToString(Color color) {
  return fmt::format("rgb({0},{1},{2})", color.R, color.G, color.B);
}

void CustomResult::SetColorAttribute(const std::string& attribute, std::optional<Color> color) {
  if (color) _group->SetAttributeValue(attribute, ColorToString(*color));
}

}  // namespace Quendry
