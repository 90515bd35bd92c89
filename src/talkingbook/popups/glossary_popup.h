#pragma once

#include "talkingbook/popups/word_popup.h"

namespace Quendry {

class TalkingSegment;
class TalkingText;
class TalkingView;

/// Shows the definition of a glossary word under that word.
class GlossaryPopup : public WordPopup {
 public:
  /// The word must have a glossary entry, and the talker a glossary.
  void Init(TalkingView& talker, const TalkingSegment& word);

  const Ref<TalkingText>& Definition() const { return _definition; }

 private:
  Ref<TalkingText> _definition;
};

}  // namespace Quendry
