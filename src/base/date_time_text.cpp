#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/date_time.h"
#include "base/numbers.h"
#include "base/strings.h"

namespace Base {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

std::string Padded(int number, size_t width) {
  return fmt::format("{:0{}}", number, width);
}

std::string NumberOrName(int number, std::string_view name, size_t width) {
  if (width < 3) return Padded(number, width);
  return std::string(width == 3 ? name.substr(0, 3) : name);
}

/// What a run of `width` equal pattern letters stands for.
std::string Field(const DateTime& value, char letter, size_t width) {
  switch (letter) {
    case 'y':
      return Padded(width <= 2 ? value.Year() % 100 : value.Year(), width);
    case 'M':
      return NumberOrName(value.Month(), kMonthNames.at(value.Month() - 1), width);
    case 'd':
      return NumberOrName(value.Day(), kDayNames.at(value.DayOfWeek()), width);
    case 'H':
      return Padded(value.Hour(), width);
    case 'h':
      return Padded((value.Hour() + 11) % 12 + 1, width);
    case 'm':
      return Padded(value.Minute(), width);
    case 's':
      return Padded(value.Second(), width);
    case 'f':
      return fmt::format("{:07}", value.Ticks() % TimeSpan::kTicksPerSecond).substr(0, width);
    case 't':
      return std::string(value.Hour() < 12 ? "AM" : "PM").substr(0, width);
    default:
      return std::string(width, letter);
  }
}

/// Reads a text from left to right.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _rest(text) {}

  bool AtEnd() const { return _rest.empty(); }

  /// Passes `word`, which is written in capitals, in any case.
  bool Skip(std::string_view word) {
    const auto capital = [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    if (!std::ranges::equal(_rest.substr(0, word.size()), word, {}, capital)) return false;
    _rest.remove_prefix(word.size());
    return true;
  }

  std::string_view Digits() {
    const std::string_view digits = _rest.substr(0, _rest.find_first_not_of("0123456789"));
    _rest.remove_prefix(digits.size());
    return digits;
  }

  /// -1, which no field allows, when no number of up to four digits follows.
  int Number() {
    const std::string_view digits = Digits();
    return digits.size() > 4 ? -1 : ParseInt(digits).value_or(-1);
  }

 private:
  std::string_view _rest;
};

std::optional<DateTime> ScanDate(Scanner& scanner) {
  const int first = scanner.Number();
  const std::string_view separator = scanner.Skip("-") ? "-" : scanner.Skip("/") ? "/" : "";
  const int second = scanner.Number();
  if (separator.empty() || !scanner.Skip(separator)) return std::nullopt;
  const int third = scanner.Number();

  const bool yearFirst = separator == "-" || first > 31;
  const auto [year, month, day] =
      yearFirst ? std::array{first, second, third} : std::array{third, first, second};
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month)) {
    return std::nullopt;
  }
  return DateTime(year, month, day);
}

std::optional<TimeSpan> ScanTime(Scanner& scanner) {
  int hour = scanner.Number();
  const int minute = scanner.Skip(":") ? scanner.Number() : -1;
  const int second = scanner.Skip(":") ? scanner.Number() : 0;
  std::string fraction(scanner.Skip(".") ? scanner.Digits() : "");
  fraction.resize(7, '0');
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  scanner.Skip(" ");
  const bool afternoon = scanner.Skip("PM");
  if (afternoon || scanner.Skip("AM")) hour = hour % 12 + (afternoon ? 12 : 0);
  scanner.Skip(" ");
  return TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second) +
         TimeSpan::FromTicks(*ParseInt(fraction));
}

std::optional<TimeSpan> ScanUtcOffset(Scanner& scanner) {
  if (scanner.Skip("Z")) return TimeSpan();
  const bool behind = scanner.Skip("-");
  if (!behind && !scanner.Skip("+")) return std::nullopt;
  const std::optional<TimeSpan> offset = ScanTime(scanner);
  return offset && behind ? -*offset : offset;
}

}  // namespace

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    size_t length = 0;
    if (pattern.front() == '\'') {
      length = std::min(pattern.find('\'', 1), pattern.size());
      text += pattern.substr(1, length - 1);
      length = std::min(length + 1, pattern.size());
    } else {
      length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
      text += Field(*this, pattern.front(), length);
    }
    pattern.remove_prefix(length);
  }
  return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::string trimmed = Trim(text);
  Scanner scanner(trimmed);
  const std::optional<DateTime> date = ScanDate(scanner);
  if (!date || scanner.AtEnd()) return date;

  if (!scanner.Skip("T") && !scanner.Skip(" ")) return std::nullopt;
  const std::optional<TimeSpan> time = ScanTime(scanner);
  if (!time) return std::nullopt;
  if (scanner.AtEnd()) return *date + *time;

  const std::optional<TimeSpan> offset = ScanUtcOffset(scanner);
  if (!offset || !scanner.AtEnd()) return std::nullopt;
  return (*date + *time - *offset).WithKind(DateTimeKind::Utc);
}

}  // namespace Base
