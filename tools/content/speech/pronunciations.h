#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Content {

/// How to say the words that the synthesisers would guess at.
class Pronunciations {
 public:
  /// Sounds by word: "live" to "l ih1 v".
  using Entries = std::map<std::string, std::string, std::less<>>;

  Pronunciations() = default;
  /// Reads lines of "word: sounds". Throws `SourceError` for a sound that the voices lack.
  explicit Pronunciations(const std::filesystem::path& table);

  /// The entries for the words of `text`, which is in lower case.
  Entries For(std::string_view text) const;

 private:
  Entries _entries;
};

}  // namespace Content
