/*
 * Changes one thing about a talking text, the sound it is read from, by overriding `GetSound`. The
 * shorter `Init` passes the talking view as both owner and talker.
 */
#include "talkingbook/glossary_text.h"

#include "talkingbook/talking_view.h"

namespace Quendry {

void GlossaryText::Init(TalkingView& owner, const Ref<FontDef>& font,
                        const Ref<Paragraph>& question, Justify justify, const Rect& bounds) {
  Init(owner, owner, font, question, justify, bounds);
}

void GlossaryText::Init(View& owner, TalkingView& talker, const Ref<FontDef>& font,
                        const Ref<Paragraph>& question, Justify justify, const Rect& bounds) {
  TalkingText::Init(owner, talker, font, question, bounds, justify, VerticalJustify::Top);
}

// Asked of the talker on each call, because `SetGlossary` replaces the sound.
Ref<TalkingSound> GlossaryText::GetSound() const {
  const Ref<TalkingView> talker = Talker();
  return talker ? talker->GlossarySound() : nullptr;
}

}  // namespace Quendry
