/*
 * Makes highlight sprites for an owner. The overload with an optional area reduces it to numbers
 * and passes them to the other one, which sizes the sprite, then centres it.
 */
#include "resources/highlight_resource.h"

#include "engine/graphics/image_graphic.h"
#include "engine/image/texture.h"
#include "ui/elements/sprite.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

// The order matters: each test guards the pointer that the next one follows.
bool IsNineSliced(const Sprite& sprite) {
  const Ref<Engine::ImageGraphic> image = sprite.NativeImage();
  return image && image->Sliced() && image->GetTexture() &&
         !image->GetTexture()->Borders().IsEmpty();
}

}  // namespace

Ref<Sprite> HighlightResource::CreateHighlight(NativeSprite& owner, Color color,
                                               std::optional<Rect> area) {
  const Rect around = area && !area->IsEmpty() ? *area : Rect(owner.GetSize());
  return CreateHighlight(owner, color, around.X, around.Y, around.Width, around.Height);
}

Ref<Sprite> HighlightResource::CreateHighlight(NativeSprite& owner, Color color, double x, double y,
                                               double width, double height) {
  const auto sprite = Make<Sprite>(*owner.Owner(), Ref<SpriteResource>(this));
  sprite->SetBackColor(color);
  sprite->SetIgnoreMouse(true);
  // Must precede the centring, which reads the new size: a width of 100 with an inset of 8 gives
  // 116, hence an offset of -8.
  if (IsNineSliced(*sprite)) sprite->SetSize({width + 2 * _borderInset, height + 2 * _borderInset});
  sprite->MoveWith(&owner, x + (width - sprite->Width()) / 2, y + (height - sprite->Height()) / 2,
                   Sprite::TopMost);
  return sprite;
}

}  // namespace Quendry
