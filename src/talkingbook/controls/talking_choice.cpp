/*
 * Joins a selection to a talking text and keeps its mark in step. A click first goes to the
 * subclass's `Select` and then to the base class, which handles it as for other talking texts.
 * Every setter that can alter the look ends in `Redraw`, which has the subclass call `ShowMark`.
 */
#include "talkingbook/controls/talking_choice.h"

#include "controls/options/dialog_item.h"
#include "resources/media/sound.h"
#include "talkingbook/controls/play_sprite.h"
#include "talkingbook/talking_view.h"

namespace Quendry {
namespace {

constexpr int MarkAboveArrow = 10;

}  // namespace

void TalkingChoice::Init(View& owner, TalkingView& talker, const Ref<FontDef>& font,
                         const Ref<Paragraph>& text, double maxWidth, Color color,
                         Justify justify) {
  TalkingText::Init(owner, talker, talker.GetTalkingSound(), font, text, maxWidth, color, justify);
  _reference = text;
  // Without an arrow `_markArea` stays null, which turns each later `Redraw` into nothing.
  if (!PlayButton()) return;

  _markArea = Make<NativeSprite>(owner, PlayButton()->GetSize());
  _markArea->SetBackColor(Colors::Transparent);
  _markArea->MouseDown.Add(this, [this](NativeElement&, Point, int) { ClickPlay(); });
  Redraw();
}

void TalkingChoice::SetSelected(bool selected) {
  if (selected == _selected) return;
  // Skipped when nothing changes, as the test above has returned by then.
  if (!selected) StopSpeech();
  _selected = selected;
  Redraw();
}

void TalkingChoice::Click() {
  // Before the base click, because unselecting stops the speech and would cut off any that the
  // click had begun.
  Select();
  TalkingText::Click();
}

void TalkingChoice::ClickPlay() {
  if (!Active()) return;
  if (Style() == NarrationStyle::Off) {
    Sound::Click()->Play();
    Select();
  } else {
    Click();
  }
}

void TalkingChoice::SetActive(bool active) {
  TalkingText::SetActive(active);
  SetSelected(false);
  // Needed although `SetSelected` redraws: that returns early for an unselected choice, and the
  // mark's opacity would keep its old value.
  Redraw();
}

void TalkingChoice::SetRollover(bool rollover) {
  TalkingText::SetRollover(rollover);
  Redraw();
}

void TalkingChoice::SetVisible(bool visible) {
  TalkingText::SetVisible(visible);
  Redraw();
}

void TalkingChoice::SetShowPlayButton(bool show) {
  TalkingText::SetShowPlayButton(show);
  Redraw();
}

void TalkingChoice::Redraw() {
  if (_markArea && !Destroyed()) DrawMark();
}

void TalkingChoice::ShowMark(DialogItem& mark, Point offset) {
  const Ref<PlaySprite>& arrow = PlayButton();
  const bool onArrow = arrow->Visible();
  // Hangs on what the arrow moves with, not on the arrow, at the same place and 10 higher: an
  // arrow at depth 5 puts it at 15. Done on each call, so it follows an arrow that has moved.
  _markArea->MoveWith(arrow->MovingWith(), arrow->X(), arrow->Y(), arrow->Z() + MarkAboveArrow);
  _markArea->SetVisible(!onArrow);

  mark.MoveWith(onArrow ? arrow : _markArea, offset.X, offset.Y, MarkAboveArrow);
  mark.SetSelected(_selected);
  mark.SetOpacity(Active() ? 1 : DialogItem::InactiveOpacity);
  // It only shows the selection: left to take presses, it would flip by itself.
  mark.SetIgnoreMouse(true);
}

}  // namespace Quendry
