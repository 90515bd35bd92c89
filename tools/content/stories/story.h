#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/speech/voice.h"
#include "content/stories/passage.h"
#include "content/stories/symbols.h"

namespace Content {

/// What all parts of a story have in common: its "story.txt".
struct Story {
  bool IsBook() const { return !chapterFolders.empty(); }
  size_t PartCount() const { return IsBook() ? chapterFolders.size() : 1; }

  std::filesystem::path folder;  ///< Of its sources.
  bool isShelved = true;
  std::string name;  ///< The title as the program's catalogue and the compiled files spell it.
  Passage title;
  Passage byline;
  Voice narrator = Voice::Lessa;
  std::vector<std::string> names;  ///< Words that keep their capital inside a sentence.
  std::vector<std::string> chapterFolders;
  SymbolTable symbols;  ///< The shared ones and its own.
};

/// Reads the stories that "shelf.txt" in `folder` lists. Throws `SourceError` for a bad source.
std::vector<Story> ReadStories(const std::filesystem::path& folder,
                               const SymbolTable& sharedSymbols);

}  // namespace Content
