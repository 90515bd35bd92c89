#pragma once

#include "app/shell/content/story.h"
#include "app/shell/content/writing_part.h"

namespace Vesk {

/// A story whose parts each come with topics to write about.
class Writing : public Story {
 public:
  void Init(Ref<StoryResources> file, std::string name);
  void Init(Ref<StoryResources> file, std::string name, const std::vector<std::string>& chapters,
            bool useTextToSpeech);

  std::string GlossaryFile() const override { return "glossary - writing.xml"; }

  /// One for each of `Parts`.
  const std::vector<Ref<WritingPart>>& WritingParts() const { return _writingParts; }
  /// That of the chosen part. Starts its load, which ends within the call after a partial load.
  const Ref<WritingPart>& CurrentWritingPart() const;

 private:
  void AddWritingParts();

  std::vector<Ref<WritingPart>> _writingParts;
};

}  // namespace Vesk
