#pragma once

#include <algorithm>
#include <numbers>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/random.h"

/// Clamping and small arithmetic, and the shuffles and draws of the shared random generator.
namespace Quendry::NumberUtils {

inline RandomGenerator& Random() {
  return RandomGenerator::Shared();
}

/// `number` lowered to at most `max`, then raised to at least `min`. NaN stays NaN.
template <class Number, class Min, class Max>
constexpr auto RangeCheck(Number number, Min min, Max max) {
  using Result = std::common_type_t<Number, Min, Max>;
  return std::max<Result>(std::min<Result>(number, max), min);
}

/// The characters that the number takes in decimal, a minus sign included.
inline int NumDigits(int value) {
  return static_cast<int>(std::to_string(value).size());
}

inline bool CoinFlip() {
  return Random().Next(2) == 1;
}

constexpr double DegreesToRadians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

/// From 0 to `mod` - 1, also for a negative `x`. With nothing to wrap around, 0.
constexpr int ActualModulo(int x, int mod) {
  if (mod <= 0) return 0;
  const int remainder = x % mod;
  return remainder < 0 ? remainder + mod : remainder;
}

template <class T>
void Shuffle(std::vector<T>& list) {
  for (int count = static_cast<int>(list.size()); count > 1; --count) {
    std::iter_swap(list.begin() + Random().Next(count), list.begin() + count - 1);
  }
}

/// A shuffled copy.
template <class T>
std::vector<T> PureShuffle(const std::vector<T>& items) {
  std::vector<T> result;
  for (const T& item : items) {
    result.push_back(item);
    const int place = Random().Next(static_cast<int>(result.size()));
    std::iter_swap(result.begin() + place, result.end() - 1);
  }
  return result;
}

/// Any one item; a default value for an empty list.
template <class T>
T RandomObject(const std::vector<T>& list) {
  return list.empty() ? T() : list[Random().Next(static_cast<int>(list.size()))];
}

}  // namespace Quendry::NumberUtils
