#pragma once

#include <compare>
#include <cstdint>
#include <limits>

#include "base/namespaces.h"

namespace Base {

/// A length of time in ticks of 100 ns. One made from a number is rounded to whole milliseconds,
/// halves away from zero. Arithmetic saturates, so `Max()` can stand for "never".
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;

  static constexpr TimeSpan Zero() { return {}; }
  static constexpr TimeSpan Max() { return FromTicks(std::numeric_limits<int64_t>::max()); }
  static constexpr TimeSpan Min() { return -Max(); }

  static constexpr TimeSpan FromTicks(int64_t ticks) {
    TimeSpan span;
    span._ticks = ticks;
    return span;
  }

  /// NaN gives zero.
  static constexpr TimeSpan FromMilliseconds(double milliseconds) {
    constexpr double kLimit = 9.2e14;
    if (milliseconds != milliseconds) return {};
    if (milliseconds >= kLimit) return Max();
    if (milliseconds <= -kLimit) return Min();
    const auto whole = static_cast<int64_t>(milliseconds + (milliseconds < 0 ? -0.5 : 0.5));
    return FromTicks(whole * kTicksPerMillisecond);
  }
  static constexpr TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1e3); }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 6e4); }
  static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

  constexpr int64_t Ticks() const { return _ticks; }
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalDays() const { return In(kTicksPerDay); }

  /// The components as a clock shows them: 90 minutes are 1 `Hours` and 30 `Minutes`.
  constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const {
    return static_cast<int>(_ticks / kTicksPerMillisecond % 1000);
  }

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator-() const { return FromTicks(-_ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const {
    if (other._ticks > 0 && _ticks > Max()._ticks - other._ticks) return Max();
    if (other._ticks < 0 && _ticks < Min()._ticks - other._ticks) return Min();
    return FromTicks(_ticks + other._ticks);
  }
  constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr TimeSpan operator*(double factor) const {
    return FromMilliseconds(TotalMilliseconds() * factor);
  }

 private:
  constexpr double In(int64_t unit) const {
    return static_cast<double>(_ticks) / static_cast<double>(unit);
  }

  int64_t _ticks = 0;
};

}  // namespace Base
