/*
 * Adds to a spoken choice the rule that a click can select but never clear, and a half-size radio
 * button as its mark. Clicks and scanning both end in `Select`, which tells the handler.
 */
#include "talkingbook/controls/talking_radio_button.h"

#include <cmath>

#include "controls/options/radio_button.h"
#include "talkingbook/controls/play_sprite.h"
#include "talkingbook/talking_view.h"
#include "ui/elements/placement_utils.h"

namespace Quendry {
namespace {

constexpr double MarkScale = 0.5;

}  // namespace

void TalkingRadioButton::Init(TalkingView& view, const Ref<FontDef>& font,
                              const Ref<Paragraph>& text, double maxWidth, Color color) {
  Init(view, view, font, text, maxWidth, color);
}

void TalkingRadioButton::Init(View& owner, TalkingView& talker, const Ref<FontDef>& font,
                              const Ref<Paragraph>& text, double maxWidth, Color color) {
  TalkingChoice::Init(owner, talker, font, text, maxWidth, color, Justify::LeftNoIndent);
  SetUseTalkingTextAsAuditorySound(true);
}

void TalkingRadioButton::Select() {
  // Keeps a repeated click from reaching the handler twice.
  if (Selected()) return;
  SetSelected(true);
  if (const auto handler = Handler()) handler->OnSelectTalkingRadioButton(this);
}

void TalkingRadioButton::ScanSelect() {
  if (!ScansWithSpeech()) {
    TalkingChoice::ScanSelect();
    return;
  }
  // Selecting comes first, so the handler has run before the speech is stopped and the event
  // queued.
  Select();
  if (IsSpeechPlaying()) StopSpeech();
  QueueEvent();
}

void TalkingRadioButton::DrawMark() {
  // A radio that came through `SetRadio` is used as it is, with its own scale.
  if (!_radio) {
    _radio = Make<RadioButton>(*Owner(), Font(), TextResource::Empty(), Colors::Black);
    _radio->SetScale(MarkScale);
  }
  // The radio's width includes a blank before its caption, which is empty here.
  const double width = _radio->Width() - std::trunc(Font()->SpaceWidth());
  // For a width of 46 and a blank of 6.7, the blank counts as 6 and leaves 40; at a scale of 0.5
  // the mark is 20 wide. Centring on the full width would put it too far left.
  const Size mark(width * _radio->ScaleX(), _radio->Height() * _radio->ScaleY());
  ShowMark(*_radio, RectUtils::Centered(mark, Rect(PlayButton()->GetSize())).Location());
}

}  // namespace Quendry
