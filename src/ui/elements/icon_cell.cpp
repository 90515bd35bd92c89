#include "ui/elements/icon_cell.h"

#include <cmath>

#include "ui/elements/sprite.h"
#include "ui/text/text.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

constexpr double ScaleTolerance = 0.01;

}  // namespace

void IconCell::Init(NativeElement& parent, const Rect& bounds) {
  Init(parent, Cell(bounds, 0, 0));
}

void IconCell::Init(NativeElement& parent, const Cell& cell) {
  _parent = &parent;
  _cell = cell;
}

Ref<View> IconCell::Owner() const {
  const Ref<NativeElement> parent = _parent.Lock();
  const Ref<View> owner = parent ? parent->Owner() : nullptr;
  return owner ? owner : parent.As<View>();
}

Rect IconCell::Bounds() const {
  if (!_cell.Bounds.IsEmpty()) return _cell.Bounds;
  const Ref<NativeElement> parent = _parent.Lock();
  return Rect(parent ? parent->GetSize() : Size::Zero);
}

Rect IconCell::IconBounds() const {
  return Bounds().PaddedBounds(_padding).ScaledBounds(_boundsScale);
}

template <class Value>
void IconCell::Change(Value& setting, const Value& value) {
  if (setting == value) return;
  setting = value;
  ForceUpdate();
}

void IconCell::SetBounds(const Rect& bounds) {
  Change(_cell.Bounds, bounds);
}
void IconCell::SetFit(BoundsFit fit) {
  Change(_fit, fit);
}
void IconCell::SetJustify(BoundsJustify justify) {
  Change(_justify, justify);
}
void IconCell::SetPadding(const Padding& padding) {
  Change(_padding, padding);
}

void IconCell::SetBoundsScale(double scale) {
  if (std::abs(scale - _boundsScale) > ScaleTolerance) Change(_boundsScale, scale);
}

void IconCell::SetZ(int z) {
  _z = z;
  if (_icon) _icon->SetZ(z);
}

void IconCell::SetOpacity(double opacity) {
  _opacity = opacity;
  if (_icon) _icon->SetOpacity(opacity);
}

void IconCell::SetIcon(const Ref<NativeSprite>& icon, bool ignoreMouse) {
  if (icon != _icon) PurgeIcon();
  _icon = icon;
  if (!_icon) return;
  _icon->SetIgnoreMouse(ignoreMouse);
  _icon->SetOpacity(_opacity);
  _icon->SetParent(_parent.Lock());
  ForceUpdate();
}

void IconCell::SetIcon(const Ref<SpriteResource>& picture, bool ignoreMouse) {
  if (picture && _icon && !_icon.Is<Text>()) {
    _icon->SetResource(picture);
    ForceUpdate();
    return;
  }
  PurgeIcon();
  const Ref<View> owner = Owner();
  if (picture && owner) SetIcon(Make<Sprite>(*owner, picture), ignoreMouse);
}

void IconCell::SetIcon(const Ref<TextResource>& text, const Ref<FontDef>& font,
                       std::optional<Color> color, std::optional<TextJustify> justify) {
  if (const Ref<Text> current = _icon.As<Text>()) {
    current->SetValue(text);
    current->SetFont(font);
    if (color) current->SetColor(*color);
    if (justify) current->SetTextJustify(*justify);
    ForceUpdate();
    return;
  }
  PurgeIcon();
  if (const Ref<View> owner = Owner()) {
    const auto created = Make<Text>(*owner, text, font, color);
    created->SetTextJustify(justify.value_or(TextJustify::Center));
    SetIcon(created, true);
  }
}

void IconCell::PurgeIcon() {
  if (const auto icon = std::exchange(_icon, nullptr)) icon->Purge();
}

void IconCell::ForceUpdate() {
  _iconBounds = IconBounds();
  if (const Ref<Sprite> picture = _icon.As<Sprite>(); picture && !picture->IsLoaded()) {
    picture->PostLoadHandler.Remove(this);
    picture->PostLoadHandler.Add(this, &IconCell::PlaceIcon);
  } else {
    PlaceIcon();
  }
}

void IconCell::UpdateIcon() {
  if (!_icon || _iconBounds == IconBounds()) return;
  _iconBounds = IconBounds();
  PlaceIcon();
}

void IconCell::PlaceIcon() {
  if (_icon) _icon->PlaceWithBounds(_iconBounds.value(), _z, _fit, _justify);
}

}  // namespace Quendry
