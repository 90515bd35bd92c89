#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/stories/glossary.h"
#include "content/stories/passage.h"

namespace Content {

struct Page {
  /// The paragraphs without the heading.
  std::span<Passage> Body() { return std::span(paragraphs).subspan(chapter ? 1 : 0); }
  std::span<const Passage> Body() const { return std::span(paragraphs).subspan(chapter ? 1 : 0); }

  SourceLocation where;
  /// The number of the chapter or section that starts here. The first paragraph is its heading.
  std::optional<int> chapter;
  std::vector<Passage> paragraphs;
};

/// A sentence of the phrases "instruction" and "choice", and the id of the phrase that proves it.
struct Reason {
  Passage sentence;
  std::string hintId;
};

struct Opinion {
  Passage sentence;
  std::array<Reason, 2> reasons;
  Passage conclusion;  ///< Of the phrases "instruction" and "choice".
};

/// Something in a part that a student can have an opinion about.
struct Topic {
  SourceLocation where;
  std::string kind;  ///< "character", "idea" or "setting".
  int chapter = 0;   ///< Where the reader is asked to think about it.
  Passage name;
  Passage prompt;
  Passage introduction;
  std::array<Opinion, 2> opinions;
};

/// What a student reads at one sitting: a single story, or a few chapters of a book.
struct Part {
  /// The paragraphs of all pages, without the headings.
  std::vector<Passage> Body() const;

  /// Gives the sentence of the pages that holds the words of `quote` an id, which is returned.
  /// Throws `SourceError` unless exactly one sentence holds them.
  std::string MarkHint(const Outline& quote);

  SourceLocation where;
  std::optional<Passage> title;  ///< Only a part of a book has its own.
  std::vector<int> previewPages;
  std::vector<Page> pages;
  std::vector<GlossaryEntry> glossary;
  std::vector<Topic> topics;  ///< Two, or none when the part has questions.
};

/// Reads a part, all but its questions. Throws `SourceError` when something is missing or out of
/// place; the rules that it must then keep are `CheckPart`'s.
Part ParsePart(const Outline& source, const SymbolTable& symbols);

}  // namespace Content
