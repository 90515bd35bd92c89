/*
 * Builds an integer range with inclusive ends and draws from it, either a single value or a
 * shuffled list without repeats.
 */
#include "ui/values/number_range.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "frame/utils/number_utils.h"

namespace Quendry {

NumberRange::NumberRange(int min, int max)
    : MinValue(min),
      MaxValue(std::max(min, max)),
      NumDigits(std::max(NumberUtils::NumDigits(MinValue), NumberUtils::NumDigits(MaxValue))) {}

int NumberRange::Check(int value) const {
  return NumberUtils::RangeCheck(value, MinValue, MaxValue);
}

int NumberRange::GetRandomValue() const {
  // One is added so that MaxValue itself can be drawn, except at the largest int, where the
  // addition would overflow.
  const int limit = MaxValue == std::numeric_limits<int>::max() ? MaxValue : MaxValue + 1;
  return NumberUtils::Random().Next(MinValue, limit);
}

std::vector<int> NumberRange::GetRandomValues() const {
  constexpr std::int64_t MaxCount = 32768;
  // Counted in 64 bits, because a full int range has more values than an int holds; 3 to 7 gives
  // 5.
  const std::int64_t count = std::min(std::int64_t{MaxValue} - MinValue + 1, MaxCount);
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(MinValue + i);
  NumberUtils::Shuffle(values);
  return values;
}

}  // namespace Quendry
