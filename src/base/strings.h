#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/namespaces.h"

// Text is UTF-8. Nothing here depends on the locale.
namespace Base {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);

/// Remove Unicode white space.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

/// Remove any of `characters`, which may lie outside ASCII.
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);

/// True for an empty text and for one of white space only.
bool IsBlank(std::string_view text);
bool IsNullOrEmpty(const std::optional<std::string>& text);

/// Replaces every occurrence; an empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

enum class SplitOptions { KeepEmpty, SkipEmpty };

std::vector<std::string> Split(std::string_view text, char separator,
                               SplitOptions options = SplitOptions::KeepEmpty);

/// Splits at LF, CR LF and CR. A final line break does not start another line.
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

/// Fills "{0}", "{1}" and so on in a text that is known only at run time; "{{" and "}}" are
/// braces. A placeholder without an argument stays as it is.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments);

}  // namespace Base
