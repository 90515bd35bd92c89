#include "ui/canvas/canvas_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/graphic.h"
#include "engine/image/texture.h"
#include "resources/sprite_resource.h"
#include "ui/elements/placement_utils.h"
#include "ui/elements/sprite.h"
#include "ui/text/text.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

constexpr int PictureZ = 0;
constexpr int TextZ = 1;

}  // namespace

void CanvasSprite::Init(View& view, Ref<Canvas> canvas) {
  NativeSprite::Init(view, canvas->CreateNative());
  _canvas = std::move(canvas);
  SetSize(_canvas->GetSize());
}

void CanvasSprite::Init(View& view, double width, double height, Color color) {
  Init(view, Make<Canvas>(width, height, color));
}

void CanvasSprite::Init(View& view, Size size) {
  Init(view, size.Width, size.Height);
}

void CanvasSprite::Clear(Color color) {
  _canvas->Clear(color);
  for (const Ref<NativeSprite>& element : std::exchange(_others, {})) element->Purge();
}

void CanvasSprite::Clear(double width, double height, Color color) {
  _canvas->Clear(Size(width, height));
  SetSize({width, height});
  Clear(color);
}

Ref<Text> CanvasSprite::AddString(std::string text, Ref<FontDef> font, Color color, double x,
                                  double y) {
  auto element = Make<Text>(*Owner(), Make<TextResource>(std::move(text)), std::move(font), color);
  Overlay(element, x, y, TextZ);
  return element;
}

Ref<Text> CanvasSprite::AddString(std::string text, Ref<FontDef> font, Color color,
                                  const Rect& bounds) {
  Ref<Text> element = AddString(std::move(text), std::move(font), color, 0, 0);
  PlacementUtils::PlaceCentered(*element, bounds);
  return element;
}

Ref<Sprite> CanvasSprite::AddSprite(const Ref<SpriteResource>& image, double x, double y) {
  auto sprite = Make<Sprite>(*Owner(), image);
  Overlay(sprite, x, y, PictureZ);
  return sprite;
}

Ref<Sprite> CanvasSprite::AddSprite(const TexturePtr& image, double x, double y, double width,
                                    double height, bool canStretch, bool cropIfNeeded) {
  const auto resource = Make<SpriteResource>(image, image->Name() + ":AddSprite");
  return AddImage(resource, x, y, width, height, canStretch, cropIfNeeded);
}

Ref<Sprite> CanvasSprite::AddImage(const Ref<SpriteResource>& image, double x, double y,
                                   double width, double height, bool canStretch,
                                   bool cropIfNeeded) {
  Ref<Sprite> sprite = AddSprite(image, x, y);
  const Size size = sprite->GetSize();
  if (size.Width <= 0 || size.Height <= 0) return sprite;

  const double scaleX = width / size.Width;
  const double scaleY = height / size.Height;
  double scale = cropIfNeeded ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
  if (!canStretch) scale = std::min(scale, 1.0);

  if (width >= std::round(scale * size.Width) && height >= std::round(scale * size.Height)) {
    sprite->SetScale(scale);
  } else {
    sprite->SetScaleX(scaleX);
    sprite->SetScaleY(scaleY);
  }
  return sprite;
}

void CanvasSprite::Overlay(const Ref<NativeSprite>& element, double x, double y, int z) {
  element->MoveWith(this, x, y, z);
  _others.push_back(element);
}

}  // namespace Quendry
