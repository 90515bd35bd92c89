#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/core/source_error.h"

namespace Guide {

struct Paragraph {
  Content::SourceLocation where;
  /// Bold runs stand between <b> and </b>.
  std::string text;
  /// The spot of the screen that carries this paragraph's number. Empty for a plain paragraph.
  std::string spot;
};

struct Page {
  Content::SourceLocation where;
  std::string title;
  std::string screen;
  std::vector<Paragraph> paragraphs;
  /// Stands under the picture.
  Paragraph tip;
};

/// Reads the guide's source, whose head describes the format. Throws `Content::SourceError`.
std::vector<Page> ReadPages(const std::filesystem::path& file);

}  // namespace Guide
