/*
 * Cuts source text into lines, pieces, words and numbers. ReadTable builds on Split, which trims
 * each piece with Trim, so its lines arrive without blanks or carriage returns. Numbers that do
 * not parse are reported at the place the caller passes in.
 */
#include "content/core/source_text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "content/core/files.h"

namespace Content {
namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";

}  // namespace

std::vector<SourceLine> ReadTable(const std::filesystem::path& path) {
  std::vector<SourceLine> lines;
  int number = 0;
  for (std::string& text : Split(ReadFile(path), '\n')) {
    ++number;
    // Skipped lines are counted too, so the numbers match the file. Lines are already trimmed, so
    // an indented "#" also starts a comment, while one further along stays in the text.
    if (!text.empty() && !text.starts_with('#')) lines.push_back({{path, number}, std::move(text)});
  }
  return lines;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(WhiteSpace);
  if (first == std::string_view::npos) return {};
  // For " ab " the first is 1 and the last 2, which makes a length of 2.
  return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    // Other bytes, such as those of UTF-8 letters, stay as they are, whatever the locale.
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const size_t end = text.find(separator);
    // Without a further separator `end` is npos, and substr takes the rest. Thus "a,,b" gives "a",
    // "" and "b", and an empty text gives one empty piece.
    pieces.emplace_back(Trim(text.substr(0, end)));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  // Each step drops the word just stored and the blanks after it.
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.emplace_back(text.substr(0, text.find_first_of(WhiteSpace)));
  }
  return words;
}

double ParseNumber(std::string_view text, const SourceLocation& where) {
  double number = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character that does not fit, so "12px" shows only in `ptr`. It
  // also accepts "inf" and "nan", which the last test refuses.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
    throw SourceError(where, fmt::format("\"{}\" is not a number", text));
  }
  return number;
}

}  // namespace Content
