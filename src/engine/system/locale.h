#pragma once

#include <string>
#include <string_view>

/// The device's language and its rules for text. It is read from LC_ALL, LC_MESSAGES and LANG;
/// "C" and "POSIX" count as American English.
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

}  // namespace Engine::Locale
