#include "base/strings.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/unicode.h"

namespace Base {
namespace {

enum class Ends { Start, End, Both };

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
  std::u32string characters = ToUtf32(text);
  for (char32_t& character : characters) character = map(character);
  return ToUtf8(characters);
}

template <class Predicate>
std::string TrimWhere(std::string_view text, Ends ends, Predicate matches) {
  const std::u32string characters = ToUtf32(text);
  std::u32string_view kept = characters;
  while (ends != Ends::End && !kept.empty() && matches(kept.front())) kept.remove_prefix(1);
  while (ends != Ends::Start && !kept.empty() && matches(kept.back())) kept.remove_suffix(1);
  return ToUtf8(kept);
}

auto OneOf(std::string_view characters) {
  return [set = ToUtf32(characters)](char32_t c) { return set.find(c) != std::u32string::npos; };
}

}  // namespace

std::string ToLower(std::string_view text) {
  return MapCharacters(text, ToLower);
}

std::string ToUpper(std::string_view text) {
  return MapCharacters(text, ToUpper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a == b || ToUpper(a) == ToUpper(b);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return EqualsIgnoreCase(Utf16Substring(text, 0, Utf16Length(prefix)), prefix);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
  return ToUpper(text).ends_with(ToUpper(suffix));
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string Trim(std::string_view text) {
  return TrimWhere(text, Ends::Both, IsWhiteSpace);
}

std::string TrimStart(std::string_view text) {
  return TrimWhere(text, Ends::Start, IsWhiteSpace);
}

std::string TrimEnd(std::string_view text) {
  return TrimWhere(text, Ends::End, IsWhiteSpace);
}

std::string Trim(std::string_view text, std::string_view characters) {
  return TrimWhere(text, Ends::Both, OneOf(characters));
}

std::string TrimStart(std::string_view text, std::string_view characters) {
  return TrimWhere(text, Ends::Start, OneOf(characters));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
  return TrimWhere(text, Ends::End, OneOf(characters));
}

bool IsBlank(std::string_view text) {
  return std::ranges::all_of(ToUtf32(text), IsWhiteSpace);
}

bool IsNullOrEmpty(const std::optional<std::string>& text) {
  return !text || text->empty();
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  while (!from.empty()) {
    const size_t found = text.find(from);
    if (found == std::string_view::npos) break;
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
  std::vector<std::string> parts;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start || options == SplitOptions::KeepEmpty) {
      parts.emplace_back(text.substr(start, end - start));
    }
    start = end + 1;
  }
  return parts;
}

std::vector<std::string> SplitLines(std::string_view text) {
  auto lines = Split(Replace(Replace(text, "\r\n", "\n"), "\r", "\n"), '\n');
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (&part != &parts.front()) text += separator;
    text += part;
  }
  return text;
}

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string text;
  while (!pattern.empty()) {
    const size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
    const int index =
        close == std::string_view::npos ? -1 : ParseInt(pattern.substr(1, close - 1)).value_or(-1);
    if (index >= 0 && index < std::ssize(arguments)) {
      text += arguments[index];
      pattern.remove_prefix(close + 1);
    } else {
      text += pattern.front();
      pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
  }
  return text;
}

}  // namespace Base
