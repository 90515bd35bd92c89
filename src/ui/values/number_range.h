#pragma once

#include <vector>

namespace Quendry {

/// A range of whole numbers that includes both its ends.
struct NumberRange {
  int MinValue = 0;
  int MaxValue = 0;
  /// The characters needed to write either end as it was at construction, a minus sign included.
  int NumDigits = 1;

  NumberRange() = default;
  explicit NumberRange(int maxValue) : NumberRange(0, maxValue) {}
  /// A `max` below `min` is raised to it.
  NumberRange(int min, int max);

  /// The nearest value inside the range.
  int Check(int value) const;
  bool Contains(int value) const { return value >= MinValue && value <= MaxValue; }

  int GetRandomValue() const;
  /// Every number of the range once, in random order; of a larger range only the first 32,768.
  std::vector<int> GetRandomValues() const;
};

}  // namespace Quendry
