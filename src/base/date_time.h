#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/time_span.h"

namespace Base {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A calendar date and a time of day in the years 1 to 9999; arithmetic stops at those limits.
/// Comparing and subtracting look at the reading only, so convert both sides to one kind first.
class DateTime {
 public:
  /// The first moment of the year 1, which also stands for "no date".
  DateTime() = default;

  /// Throws `std::out_of_range` for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime Min() { return {}; }
  static DateTime Max();
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }
  static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUnixTime(TimeSpan sinceEpoch);
  static int DaysInMonth(int year, int month);

  /// Reads "2024-03-09" or "3/9/2024", optionally followed by a blank or "T" and a time such as
  /// "14:05", "2:05:30 PM" or "14:05:30.25". With "Z" or an offset the result is in UTC.
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  /// 0 is Sunday.
  int DayOfWeek() const;
  /// 1 is the first of January.
  int DayOfYear() const;
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::kTicksPerDay); }
  /// Ticks of 100 ns since `Min()`.
  int64_t Ticks() const { return _ticks; }
  DateTimeKind Kind() const { return _kind; }

  DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }
  /// Converts from UTC, unless the value is already local.
  DateTime ToLocalTime() const;
  /// Converts from local time, unless the value is already in UTC.
  DateTime ToUniversalTime() const;

  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  /// Ends on the month's last day where it is too short for this day.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  /// Writes the value, in English, after a pattern of yyyy yy MMMM MMM MM M dddd ddd dd d HH H hh
  /// h mm m ss s fff tt. Other characters, and text in single quotes, stand for themselves.
  std::string ToString(std::string_view pattern = "M/d/yyyy h:mm:ss tt") const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
  bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

 private:
  int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Base
