#pragma once

#include "app/shell/content/question.h"

namespace Quendry {
class GlossaryEntry;
}

namespace Vesk {

/// A question about a glossary word, whose choices are words with their pictures.
class VocabQuestion : public Question {
 public:
  /// With an `intro` it asks for the word by its definition, and else by saying it. `entry` is the
  /// right one among `choices`.
  void Init(Ref<GlossaryEntry> entry, Ref<Paragraph> intro, const Ref<Vocabulary>& vocabulary,
            const std::vector<Ref<GlossaryEntry>>& choices, bool ignoreTimeCode);

  const Ref<GlossaryEntry>& Entry() const { return _entry; }
  /// Shown above the question; may be empty.
  const Ref<Paragraph>& Intro() const { return _intro; }

 private:
  Ref<GlossaryEntry> _entry;
  Ref<Paragraph> _intro;
};

}  // namespace Vesk
