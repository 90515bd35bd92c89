#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"

/// The device's language and its rules for text and dates. It is read from LC_ALL, LC_MESSAGES and
/// LANG; "C" and "POSIX" count as American English.
namespace Engine::Locale {

/// The language's two-letter code, such as "de".
std::string LanguageCode();
/// The language with its region where one is set, such as "de-AT".
std::string CultureName();
/// Uses another culture than the device's; an empty name goes back to the device's.
void SetCultureName(std::string_view name);

/// Negative, zero or positive as `a` sorts before, with or after `b` in a dictionary of the
/// language.
int Compare(std::string_view a, std::string_view b);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// These write the reading as it is, without converting between time zones. In American English
/// they give "3/9/2024", "3/9/2024 2:05:30 PM" and "March 2024".
std::string ShortDate(DateTime date);
std::string DateAndTime(DateTime date);
std::string MonthAndYear(DateTime date);

/// Reads what `ShortDate` writes, also with a year of two digits, or "2024-03-09".
std::optional<DateTime> ParseDate(std::string_view text);

}  // namespace Engine::Locale
