/*
 * Gives each part of a story a `WritingPart`, in the same order, so that the index `Part()` fits
 * both lists. `Story::Init` has to run first, because `AddWritingParts` goes through `Parts()`.
 */
#include "app/shell/content/writing.h"

#include <fmt/format.h>

#include "app/shell/content/story_resources.h"

namespace Vesk {

void Writing::Init(Ref<StoryResources> file, std::string name) {
  Story::Init(std::move(file), std::move(name), /*useTextToSpeech=*/false);
  AddWritingParts();
}

void Writing::Init(Ref<StoryResources> file, std::string name,
                   const std::vector<std::string>& chapters, bool useTextToSpeech) {
  Story::Init(std::move(file), std::move(name), chapters, useTextToSpeech);
  AddWritingParts();
}

void Writing::AddWritingParts() {
  for (const Ref<StoryPart>& part : Parts()) {
    // A part `b` in the folder `a/b` gets the file `a/b/b - writing.xml`.
    _writingParts.push_back(
        Make<WritingPart>(File(), fmt::format("{}/{} - writing.xml", part->Path(), part->Title())));
  }
}

const Ref<WritingPart>& Writing::CurrentWritingPart() const {
  // An index outside the list throws `std::out_of_range`.
  const Ref<WritingPart>& part = _writingParts.at(Part());
  part->Load();
  return part;
}

}  // namespace Vesk
