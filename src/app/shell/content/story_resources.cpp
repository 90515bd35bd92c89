/*
 * Holds the one shared `StoryResources` and the list of built-in stories, both made on first use.
 * `Stories` passes `Instance()` to each story, so the resources exist before the catalogue and are
 * destroyed after it. The vocabulary is set apart from `Init`, by `InitVocabulary` or
 * `SetVocabulary`.
 */
#include "app/shell/content/story_resources.h"

#include "app/shell/content/writing.h"
#include "talkingbook/document/vocabulary.h"

namespace Vesk {
namespace {

std::vector<Ref<Story>> MakeCatalogue(const Ref<StoryResources>& file) {
  const std::vector<std::string> tenChapters{"Chapters 1 & 2", "Chapters 3 & 4", "Chapters 5 & 6",
                                             "Chapters 7 & 8", "Chapters 9 & 10"};
  // Twelve chapters make five parts, as ten do, but of two or three chapters each.
  const std::vector<std::string> twelveChapters{
      "Chapters 1 - 3", "Chapters 4 - 5", "Chapters 6 - 7", "Chapters 8 - 10", "Chapters 11 - 12"};
  constexpr bool UseTextToSpeech = false;
  return {
      Make<Writing>(file, "Radio Nine", tenChapters, UseTextToSpeech),
      Make<Writing>(file, "Bus Stop Dog", tenChapters, UseTextToSpeech),
      Make<Writing>(file, "The Blue Truck", tenChapters, UseTextToSpeech),
      Make<Writing>(file, "Red Dust", twelveChapters, UseTextToSpeech),
      Make<Writing>(file, "Side by Side"),
      Make<Writing>(file, "The Loose Bolt"),
      Make<Writing>(file, "Race to Nome"),
      Make<Writing>(file, "The Wolves Come Back"),
  };
}

}  // namespace

const Ref<StoryResources>& StoryResources::Instance() {
  static const auto instance = Make<StoryResources>();
  return instance;
}

const std::vector<Ref<Story>>& StoryResources::Stories() {
  // Later calls return this same list, so what a story has loaded is found again.
  static const std::vector<Ref<Story>> stories = MakeCatalogue(Instance());
  return stories;
}

void StoryResources::Init() {
  AddressableResourceFile::Init("Veskora Shared/Stories");
}

void StoryResources::InitVocabulary() {
  _vocabulary = Make<Vocabulary>(this, VocabularyFolder, "Lessa");
}

}  // namespace Vesk
