/*
 * Turns a button's state into its picture, opacity, scale and caption colours. `SetState` and
 * `SetActive` go through `ShowState`, which puts Disabled in place of any state while the button
 * is disabled and then calls the three setters. `SetRollover` calls those setters itself, because
 * a pushed button must keep part of its look.
 */
#include "controls/button.h"
#include "engine/graphics/image_graphic.h"
#include "ui/elements/icon_cell.h"
#include "ui/text/text.h"

namespace Quendry {
namespace {

/// A caption on a background more opaque than this can be a tab below its button.
constexpr int TabMinAlpha = 50;
constexpr double TabOverlap = 20;
constexpr int TabZ = -6;

}  // namespace

void Button::SetState(PushState state) {
  // Without this, repeating a state would start its scaling again.
  if (state == _state) return;
  _state = state;
  ShowState(state == PushState::Down ? ButtonState::Down : ButtonState::Up);
}

void Button::SetRollover(bool rollover) {
  // The base class is told even when nothing is repainted below, so its rollover flag stays right
  // during a click.
  NativeControl::SetRollover(rollover && WantsRollover());
  if (_downUntil || !Active()) return;

  const ButtonState state = Rollover() ? ButtonState::Rollover : ButtonState::Up;
  // A pushed button keeps its Down picture and scale; only its caption follows the pointer.
  if (!IsPushedDown()) {
    SetVisualState(state);
    SetScaleState(state);
  }
  SetCaptionState(state);
}

void Button::ShowState(ButtonState state) {
  if (!_enabled) state = ButtonState::Disabled;
  SetVisualState(state);
  SetScaleState(state);
  SetCaptionState(state);
}

void Button::SetShadow(bool shadow) {
  _shadow = shadow;
  UpdateShadow();
}

void Button::SetVisible(bool visible) {
  NativeControl::SetVisible(visible);
  if (_shadow) UpdateShadow();
}

void Button::UpdateShadow() {
  // Calls the base class directly: the button's own `SetShadow` would overwrite the wish in
  // `_shadow` and come back here.
  NativeControl::SetShadow(_shadow && Visible() && Active());
}

void Button::SetScaleState(std::optional<ButtonScaleState> scales) {
  _scaleState = scales;
  SetScalePivot(BoundsJustify::MiddleCenter);
  if (scales) {
    SetScale(State() == PushState::Down ? scales->Down : scales->Normal);
  } else {
    SetScale(1);
  }
}

void Button::SetCaption(const Ref<Caption>& caption) {
  SetButtonCaption(ButtonCaption::FromCaption(caption));
}

void Button::SetButtonCaption(const Ref<ButtonCaption>& caption) {
  NativeControl::SetCaption(caption);
  const Ref<Text> text = CaptionText();
  if (!text) return;

  const double top = caption->Offset().Y;
  // The text must start inside the button's height and end below it. On a button 100 high, text 30
  // high at offset 90 ends at 120 and becomes a tab, moved up by 20; text 10 high ends at 100 and
  // does not.
  if (caption->Background().A > TabMinAlpha && top > 0 && top + text->Height() > Height()) {
    text->SetIgnoreMouse(false);
    text->MoveWith(this, text->X(), text->Y() - TabOverlap, TabZ);
  }
  SetCaptionState(_enabled ? ButtonState::Up : ButtonState::Disabled);
}

void Button::SetVisualState(ButtonState state) {
  ShowPicture(state);

  const bool disabled = state == ButtonState::Disabled;
  const bool hasDisabledPicture = _spriteStates.contains(ButtonState::Disabled);
  // Only one kind of dimming applies. By default a disabled button without a Disabled picture goes
  // to 0.5 as a whole; with one it stays at 1 and its icon gets 0.75 times the cell's opacity, so
  // 0.8 becomes 0.6.
  SetOpacity(disabled && !hasDisabledPicture ? _disabledOpacity : 1);
  if (const Ref<NativeSprite> icon = IconSprite()) {
    const double dimming = disabled && hasDisabledPicture ? _disabledIconOpacity : 1;
    icon->SetOpacity(dimming * GetIconCell()->Opacity());
  }
}

void Button::ShowPicture(ButtonState state) {
  const Ref<Engine::ImageGraphic> image = NativeImage();
  // With fewer than two pictures there is nothing to switch, and the present texture stays.
  if (!image || _spriteStates.size() < 2) return;
  auto picture = _spriteStates.find(state);
  // A state without a picture takes the first in the map, the one with the lowest `ButtonState`
  // value.
  if (picture == _spriteStates.end()) picture = _spriteStates.begin();
  image->SetTexture(picture->second);
}

void Button::SetScaleState(ButtonState state) {
  if (!_scaleState) return;
  if (state == ButtonState::Down) {
    ScaleTo(_scaleState->Down, _scaleState->DownDuration);
  } else if (state == ButtonState::Rollover) {
    ScaleTo(_scaleState->Rollover, _scaleState->RolloverDuration);
  } else {
    // Up and Disabled share the normal scale.
    ScaleTo(_scaleState->Normal, _scaleState->NormalDuration);
  }
}

void Button::SetCaptionState(ButtonState state) {
  const Ref<Text> text = CaptionText();
  const Ref<ButtonCaption> caption = GetCaption().As<ButtonCaption>();
  if (!text || !caption) return;

  if (caption->GetColors()) {
    const Color color = ColorForState(*caption->GetColors(), state);
    // A fully transparent colour means no change, so the text keeps the colour it had. Backgrounds
    // are set regardless, as transparent is a real choice there.
    if (color.A != 0) text->SetColor(color);
  }
  if (caption->BackgroundColors()) {
    text->SetBackColor(ColorForState(*caption->BackgroundColors(), state));
  }
  // Disabled switches the text's shadow off, so the caption's own flag is needed to bring it back
  // afterwards.
  text->SetTextShadow(state != ButtonState::Disabled &&
                      (text->TextShadow() || caption->HasShadow()));
}

}  // namespace Quendry
