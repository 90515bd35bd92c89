#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/core/source_error.h"

namespace Content {

/// One line of a source file, without the blanks around it.
struct SourceLine {
  SourceLocation where;
  std::string text;
};

/// The lines of a table, leaving out empty ones and comments, which begin with "#".
std::vector<SourceLine> ReadTable(const std::filesystem::path& path);

/// `text` without the white space around it.
std::string_view Trim(std::string_view text);

/// `text` with its ASCII letters in lower case.
std::string ToLower(std::string_view text);

/// The trimmed pieces of `text` between `separator`s, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

/// The pieces of `text` between runs of white space.
std::vector<std::string> SplitWords(std::string_view text);

/// The number that `text` spells. Throws `SourceError` when it is anything else.
double ParseNumber(std::string_view text, const SourceLocation& where);

}  // namespace Content
