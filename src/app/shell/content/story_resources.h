#pragma once

#include <vector>

#include "resources/addressable_resource_file.h"

namespace Quendry {
class Vocabulary;
}

namespace Vesk {

class Story;

/// The content bundles of the stories, and their catalogue.
class StoryResources : public AddressableResourceFile {
 public:
  struct Icons {
    /// Holds the picture symbols of words and answers.
    static constexpr const char* Folder = "Icons";
  };

  /// These and `Icons::Folder` are also the content groups that all stories share.
  static constexpr const char* TableOfContentsFolder = "Table of Contents";
  static constexpr const char* VocabularyFolder = "Vocabulary";

  static const Ref<StoryResources>& Instance();
  /// The built-in stories in shelf order. They keep what they load for the whole run.
  static const std::vector<Ref<Story>>& Stories();

  void Init();

  /// The recordings of single words; empty until `InitVocabulary`.
  const Ref<Vocabulary>& GetVocabulary() const { return _vocabulary; }
  void SetVocabulary(Ref<Vocabulary> vocabulary) { _vocabulary = std::move(vocabulary); }
  /// Replaces the library. Paragraphs that were read before keep their recordings.
  void InitVocabulary();

 private:
  Ref<Vocabulary> _vocabulary;
};

}  // namespace Vesk
