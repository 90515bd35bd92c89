/*
 * Draws the play arrow in the theme's colours and passes presses on to its talking text. The
 * colour follows three things: whether the text is playing, whether the mouse is on the arrow, and
 * whether it is on the text. The text is held weakly and looked up at each event; without a live
 * one the mouse handlers do just what `Sprite` does.
 */
#include "talkingbook/controls/play_sprite.h"

#include "talkingbook/talking_text.h"
#include "ui/elements/placement_utils.h"
#include "ui/look_and_feel.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

namespace Theme = LookAndFeel::Colors::TalkingText;

constexpr Color ActiveColor{200, 110, 111, 110};

Color ColorOf(PlaySprite::PlayColorType state) {
  switch (state) {
    case PlaySprite::PlayColorType::Up:
      return Theme::PlayArrowNormal();
    case PlaySprite::PlayColorType::Down:
      return Theme::PlayArrowDown();
    case PlaySprite::PlayColorType::Rollover:
      return Theme::PlayArrowRollover();
  }
  return Colors::Gray;
}

}  // namespace

void PlaySprite::Init(View& owner, double height) {
  Sprite::Init(owner, Theme::PlayArrowSprite());
  if (Theme::PlayArrowCanScale()) {
    // One factor for both sides keeps the picture's proportions; the width follows from the height
    // that is wanted.
    const double scale = RectUtils::ScaleToFit(Height(), height);
    SetSize({Width() * scale, Height() * scale});
  }
  SetPlayColor(PlayColorType::Up);
  if (const Ref<SpriteResource> icon = Theme::PlayArrowIcon()) SetIcon(icon);
}

void PlaySprite::Init(TalkingText& owner, double height) {
  Init(*owner.Owner(), height);
  // Set only after the shared `Init`, which therefore cannot count on a text.
  _text = &owner;
}

void PlaySprite::SetPlayColor(PlayColorType color) {
  _playColor = color;
  SetBackColor(ColorOf(color));
}

void PlaySprite::SetIsPlaying(bool playing) {
  _playing = playing;
  const Ref<TalkingText> text = _text.Live();
  // Either one is enough: when playing ends with the mouse on the words and not on the arrow, the
  // arrow still goes to `Rollover` and not to `Up`.
  const bool pointedAt = _pointedAt || (text && text->Rollover());
  const PlayColorType idle = pointedAt ? PlayColorType::Rollover : PlayColorType::Up;
  SetPlayColor(playing ? PlayColorType::Down : idle);
}

void PlaySprite::SetActive(bool active) {
  SetColor(active ? ActiveColor : Color::AccentColor(ActiveColor));
}

void PlaySprite::OnMouseDown(Point mouse, int clicks) {
  Sprite::OnMouseDown(mouse, clicks);
  const Ref<TalkingText> text = _text.Live();
  if (!text) return;
  // Comes before `ClickPlay`, so that a colour set in the course of that call is the one that
  // stays.
  SetPlayColor(PlayColorType::Down);
  if (_alternativeCommand) {
    QueueOnOwner(_alternativeCommand);
  } else {
    text->ClickPlay();
  }
}

void PlaySprite::OnMouseEnter(Point mouse) {
  if (_text.Live()) {
    _pointedAt = true;
    // Shown even while playing, and `_playing` is left alone so that `OnMouseExit` can return to
    // `Down`.
    SetPlayColor(PlayColorType::Rollover);
  }
  Sprite::OnMouseEnter(mouse);
}

void PlaySprite::OnMouseExit(Point mouse) {
  if (_text.Live()) {
    _pointedAt = false;
    SetPlayColor(_playing ? PlayColorType::Down : PlayColorType::Up);
  }
  Sprite::OnMouseExit(mouse);
}

}  // namespace Quendry
