#pragma once

#include "talkingbook/talking_text.h"

namespace Quendry {

/// A talking text that is read from the glossary's recording, not from the page's.
class GlossaryText : public TalkingText {
 public:
  void Init(TalkingView& owner, const Ref<FontDef>& font, const Ref<Paragraph>& question,
            Justify justify, const Rect& bounds);
  void Init(View& owner, TalkingView& talker, const Ref<FontDef>& font,
            const Ref<Paragraph>& question, Justify justify, const Rect& bounds);

  Ref<TalkingSound> GetSound() const override;
};

}  // namespace Quendry
