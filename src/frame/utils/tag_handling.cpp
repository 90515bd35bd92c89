/*
 * Each call scans for the earliest '<' that begins a known tag, in any letter case. A '<' that
 * begins none, as in "a < b", stays plain text, and without a known tag the whole text moves to
 * `first`.
 */
#include "frame/utils/tag_handling.h"

#include <array>
#include <string_view>
#include <utility>

#include "base/strings.h"

namespace Quendry::TagHandling {
namespace {

constexpr auto Tags = std::to_array<std::pair<std::string_view, TagValue>>({
    {"<b>", TagValue::BoldOn},
    {"</b>", TagValue::BoldOff},
    {"<i>", TagValue::ItalicOn},
    {"</i>", TagValue::ItalicOff},
    {"<sup>", TagValue::SuperscriptOn},
    {"</sup>", TagValue::SuperscriptOff},
});

}  // namespace

TagValue BreakOnTag(std::string& text, std::string& first) {
  for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    for (const auto& [tag, value] : Tags) {
      if (!StartsWithIgnoreCase(std::string_view(text).substr(at), tag)) continue;
      first = text.substr(0, at);
      // From "ab<b>c", one call gives "ab" and leaves "<b>c"; the next removes the three tag
      // characters and returns `BoldOn`.
      text.erase(0, at == 0 ? tag.size() : at);
      return at == 0 ? value : TagValue::None;
    }
  }
  first = std::exchange(text, {});
  return TagValue::None;
}

}  // namespace Quendry::TagHandling
