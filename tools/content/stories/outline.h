#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "content/core/source_error.h"

namespace Content {

/// A line of a story or narrator source, with the lines that are indented below it.
/// It reads "label argument argument: text", or is plain text, which has no label.
struct Outline {
  /// The children with that label, in order.
  std::vector<const Outline*> All(std::string_view childLabel) const;
  /// The same, when there are exactly `count`. Like the functions below, it otherwise throws
  /// `SourceError`.
  std::vector<const Outline*> Exactly(size_t count, std::string_view childLabel) const;
  const Outline& One(std::string_view childLabel) const;
  /// The only child with that label, or null when there is none.
  const Outline* Optional(std::string_view childLabel) const;
  /// The line's only argument.
  const std::string& Argument() const;
  /// Refuses children with any other label; "" stands for plain text.
  void Allow(std::initializer_list<std::string_view> childLabels) const;

  SourceLocation where;
  std::string label;
  std::vector<std::string> arguments;
  std::string text;
  std::vector<Outline> children;
};

/// The source as the children of one line that stands for the whole file. Empty lines and comments,
/// which begin with "#", are left out.
Outline ParseOutline(std::string_view source, const std::filesystem::path& file);
Outline ReadOutline(const std::filesystem::path& file);

}  // namespace Content
