/*
 * Turns dotted text into a list of two to four non-negative numbers and back, so that versions can
 * be ordered number by number.
 */
#include "reports/support/updater_info.h"

#include <fmt/ranges.h>

#include "base/numbers.h"
#include "base/strings.h"

namespace Quendry {
namespace {

constexpr size_t FewestParts = 2;
constexpr size_t MostParts = 4;

}  // namespace

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
  VersionNumber version;
  for (const std::string& part : Split(text, '.')) {
    const std::optional<int> number = ParseInt(part);
    if (!number || *number < 0) return std::nullopt;
    version.Parts.push_back(*number);
  }
  // Where one version continues another, the shorter is the smaller: "2.1" ranks below "2.1.0".
  if (version.Parts.size() < FewestParts || version.Parts.size() > MostParts) return std::nullopt;
  return version;
}

std::string VersionNumber::ToString() const {
  return fmt::format("{}", fmt::join(Parts, "."));
}

}  // namespace Quendry
