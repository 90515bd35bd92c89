/*
 * Flips the selection at each `Select` and shows it as a check box on the play arrow. The base
 * class calls `DrawMark` whenever the look may have changed, so the box is made once and then only
 * placed and updated.
 */
#include "talkingbook/controls/talking_checkbox.h"

#include "controls/options/check_box.h"
#include "talkingbook/controls/play_sprite.h"
#include "talkingbook/talking_view.h"
#include "ui/elements/placement_utils.h"

namespace Quendry {

void TalkingCheckbox::Init(TalkingView& view, const Ref<FontDef>& font, const Ref<Paragraph>& text,
                           double maxWidth, Color color) {
  TalkingChoice::Init(view, view, font, text, maxWidth, color, Justify::Left);
}

void TalkingCheckbox::Init(View& owner, TalkingView& talker, const Ref<FontDef>& font,
                           const Ref<Paragraph>& text, double maxWidth, Color color) {
  TalkingChoice::Init(owner, talker, font, text, maxWidth, color, Justify::LeftNoIndent);
}

void TalkingCheckbox::Select() {
  SetSelected(!Selected());
  // The selection has changed by now, so the handler is told the new state.
  if (const auto handler = Handler()) handler->OnSelectTalkingCheckbox(this, Selected());
}

void TalkingCheckbox::DrawMark() {
  if (!_checkBox) _checkBox = Make<CheckBox>(*Owner(), TextResource::Empty());
  // Flush with the arrow's left edge; only the height is centred.
  ShowMark(*_checkBox, {0, RectUtils::Centered(_checkBox->Height(), PlayButton()->Height())});
}

}  // namespace Quendry
