#include "base/date_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "base/clock.h"

namespace Base {
namespace {

constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

std::chrono::year_month_day CalendarDate(int64_t ticks) {
  return std::chrono::sys_days(
      std::chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

std::time_t UnixSeconds(int64_t ticks) {
  return (ticks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
}

/// How far local time is ahead of UTC at the given UTC moment.
TimeSpan LocalOffset(DateTime utc) {
  const std::time_t seconds = UnixSeconds(utc.Ticks());
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : _kind(kind) {
  if (day < 1 || day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 ||
      minute > 59 || second < 0 || second > 59) {
    throw std::out_of_range("No such date or time");
  }
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  _ticks = kUnixEpochTicks + date.time_since_epoch().count() * TimeSpan::kTicksPerDay +
           (hour * 3600 + minute * 60 + second) * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::Max() {
  return FromTicks(kMaxTicks);
}

DateTime DateTime::Now() {
  return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
  return Clock::UtcNow();
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  DateTime value;
  value._ticks = std::clamp<int64_t>(ticks, 0, kMaxTicks);
  value._kind = kind;
  return value;
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) {
  return FromTicks(kUnixEpochTicks, DateTimeKind::Utc) + sinceEpoch;
}

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) throw std::out_of_range("No such month");
  const auto last = std::chrono::year(year) / month / std::chrono::last;
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

int DateTime::Year() const {
  return static_cast<int>(CalendarDate(_ticks).year());
}

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day()));
}

int DateTime::DayOfWeek() const {
  // The first day of the year 1 was a Monday.
  return static_cast<int>((_ticks / TimeSpan::kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::ToLocalTime() const {
  if (_kind == DateTimeKind::Local) return *this;
  return (*this + LocalOffset(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (_kind == DateTimeKind::Utc) return *this;
  // The offset belongs to the UTC moment that is being sought, so a first guess finds it.
  const DateTime guess = *this - LocalOffset(*this);
  return (*this - LocalOffset(guess)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::AddMonths(int months) const {
  const int64_t target = int64_t{Year()} * 12 + Month() - 1 + months;
  if (target < 12) return Min().WithKind(_kind);
  if (target / 12 > 9999) return Max().WithKind(_kind);
  const int year = static_cast<int>(target / 12);
  const int month = static_cast<int>(target % 12) + 1;
  const int day = std::min(Day(), DaysInMonth(year, month));
  return DateTime(year, month, day).WithKind(_kind) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
  return FromTicks((TimeSpan::FromTicks(_ticks) + span).Ticks(), _kind);
}

}  // namespace Base
