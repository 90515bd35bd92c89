// An element's visibility, colour and effects.

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "ui/elements/native_element.h"
#include "ui/look_and_feel.h"
#include "ui/values/engine_values.h"

namespace Quendry {
namespace {

using Engine::Effect;

// The helpers below take an effect by value and return a changed copy, so nothing shows until the
// result is handed back to the graphic.
Effect NewEffect(Color color) {
  return {.color = ToNative(color)};
}

Effect Switched(Effect effect, bool enabled) {
  effect.enabled = enabled;
  return effect;
}

Effect Colored(Effect effect, Color color) {
  effect.color = ToNative(color);
  return effect;
}

Effect Shifted(Effect effect, Point offset) {
  effect.offset = ToNative(offset);
  return effect;
}

}  // namespace

// Asks up the chain of parents, so one hidden ancestor is enough for false. The veil is not
// consulted: a veiled element can still answer true.
bool NativeElement::Visible() const {
  const auto parent = Parent();
  return _visible && (!parent || parent->Visible());
}

void NativeElement::SetVisible(bool visible) {
  _visible = visible;
  ApplyAppearance();
}

void NativeElement::SetOpacity(double opacity) {
  _opacity = opacity;
  ApplyAppearance();
}

bool NativeElement::IgnoreMouse() const {
  const auto parent = Parent();
  return _ignoreMouse || (parent && parent->IgnoreMouse());
}

void NativeElement::SetIgnoreMouse(bool ignore) {
  _ignoreMouse = ignore;
  ApplyAppearance();
}

void NativeElement::SetVeiled(bool veiled) {
  _veiled = veiled;
  ApplyAppearance();
}

// Merges the flags into the two values that the node knows, so every setter of a flag or of the
// opacity has to end here. With an opacity of 0.5, hiding gives the node 0 and showing gives it
// 0.5 again, because `_opacity` itself is left alone. `Destroyed` is part of the test so that a
// setter called after `Purge` cannot bring the element back for the rest of the frame.
void NativeElement::ApplyAppearance() {
  const bool shown = _visible && !_veiled && !Destroyed();
  SceneObject()->SetOpacity(shown ? _opacity : 0);
  SceneObject()->SetIgnoresPointer(!shown || _ignoreMouse);
}

Color NativeElement::BackColor() const {
  return _graphic ? FromNative(_graphic->GetColor()) : Colors::Transparent;
}

void NativeElement::SetBackColor(Color color) {
  if (_graphic) _graphic->SetColor(ToNative(color));
}

// `_hasShadow` says that the effect was once set up, not that it is on; that is the effect's own
// `enabled`.
bool NativeElement::Shadow() const {
  return _hasShadow && _graphic->Shadow().enabled;
}

// Switching off what was never on does nothing. The first switching on takes the default colour;
// later calls only flip `enabled`, so a shadow made red, switched off and on again is still red.
void NativeElement::SetShadow(bool shadow) {
  if (!_graphic || !(shadow || _hasShadow)) return;
  const Effect effect =
      _hasShadow ? _graphic->Shadow() : NewEffect(LookAndFeel::Colors::SpriteShadow());
  _graphic->SetShadow(Switched(effect, shadow));
  _hasShadow = true;
}

Color NativeElement::ShadowColor() const {
  return _hasShadow ? FromNative(_graphic->Shadow().color) : Colors::Transparent;
}

void NativeElement::SetShadowColor(Color color) {
  if (_hasShadow) _graphic->SetShadow(Colored(_graphic->Shadow(), color));
}

Point NativeElement::ShadowOffset() const {
  return _hasShadow ? ToPoint(_graphic->Shadow().offset) : Point::Zero;
}

void NativeElement::SetShadowOffset(Point offset) {
  // Starts from the graphic's present effect, so its colour and its on or off state survive the
  // new offset.
  if (_hasShadow) _graphic->SetShadow(Shifted(_graphic->Shadow(), offset));
}

bool NativeElement::Outline() const {
  return _hasOutline && _graphic->Outline().enabled;
}

// Works like `SetShadow`, with a flag and a default colour of its own, so both effects can be on
// together.
void NativeElement::SetOutline(bool outline) {
  if (!_graphic || !(outline || _hasOutline)) return;
  const Effect effect =
      _hasOutline ? _graphic->Outline() : NewEffect(LookAndFeel::Colors::Highlight());
  _graphic->SetOutline(Switched(effect, outline));
  _hasOutline = true;
}

Color NativeElement::OutlineColor() const {
  return _hasOutline ? FromNative(_graphic->Outline().color) : Colors::Transparent;
}

void NativeElement::SetOutlineColor(Color color) {
  if (_hasOutline) _graphic->SetOutline(Colored(_graphic->Outline(), color));
}

Point NativeElement::OutlineOffset() const {
  return _hasOutline ? ToPoint(_graphic->Outline().offset) : Point::Zero;
}

void NativeElement::SetOutlineOffset(Point offset) {
  if (_hasOutline) _graphic->SetOutline(Shifted(_graphic->Outline(), offset));
}

void NativeElement::PreparePictures() const {
  Engine::Scene::Current().PreparePictures(*SceneObject());
}

}  // namespace Quendry
