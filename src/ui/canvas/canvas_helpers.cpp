// The static members of Canvas: fitting pictures, and geometry for outlines.

#include <algorithm>

#include "base/numbers.h"
#include "engine/image/texture.h"
#include "frame/logs/error.h"
#include "resources/sprite_resource.h"
#include "ui/canvas/canvas.h"
#include "ui/elements/sprite.h"
#include "ui/shapes/bezier.h"
#include "ui/values/engine_values.h"

namespace Quendry {
namespace {

using Engine::Texture;
using Engine::Vector2;

Ref<Sprite> MakeFittedSprite(View& view, const SpriteResource& source, TexturePtr texture) {
  return Make<Sprite>(view,
                      Make<SpriteResource>(std::move(texture), source.Filename() + ":ScaledToFit"));
}

void ScaleSize(Sprite& sprite, double scale) {
  sprite.SetSize({sprite.Width() * scale, sprite.Height() * scale});
}

Ref<Sprite> CropToCover(View& view, const SpriteResource& source, const Texture& texture,
                        Size box) {
  const double scale = std::max(box.Width / texture.Width(), box.Height / texture.Height());
  const int width = std::min(texture.Width(), ToInt(box.Width / scale));
  const int height = std::min(texture.Height(), ToInt(box.Height / scale));
  // An odd pixel is cut off on the right and at the top.
  const int left = (texture.Width() - width) / 2;
  const int top = (texture.Height() - height + 1) / 2;
  Ref<Sprite> sprite = MakeFittedSprite(view, source, texture.Cropped(left, top, width, height));
  ScaleSize(*sprite, scale);
  return sprite;
}

/// Where a point lies on each axis of a rectangle: -1 before it, 1 beyond it, 0 within.
struct Region {
  int horizontal = 0;
  int vertical = 0;

  bool IsInside() const { return *this == Region{}; }
  bool operator==(const Region&) const = default;
};

Region RegionOf(Vector2 point, const Rect& bounds) {
  const auto side = [](double value, double low, double high) {
    if (value < low) return -1;
    return value > high ? 1 : 0;
  };
  return {side(point.x, bounds.X, bounds.Right()), side(-point.y, bounds.Y, bounds.Bottom())};
}

Vector2 CornerBetween(Region from, Region to, const Rect& bounds) {
  const bool beside = to.horizontal != 0;
  const bool left = (beside ? to.horizontal : from.horizontal) < 0;
  const bool top = to.vertical < 0 || (beside && from.vertical < 0);
  return {left ? bounds.X : bounds.Right(), -(top ? bounds.Y : bounds.Bottom())};
}

}  // namespace

TexturePtr Canvas::GetScaledToFit(const Texture& texture, double maxWidth, double maxHeight) {
  const double scale = std::min(maxWidth / texture.Width(), maxHeight / texture.Height());
  return texture.Scaled(ToInt(texture.Width() * scale), ToInt(texture.Height() * scale));
}

Ref<Sprite> Canvas::GetScaledToFit(View& view, const Ref<SpriteResource>& source, double maxWidth,
                                   double maxHeight, bool resize) {
  const bool needsPixels = resize || source->Type() == SpriteType::Raw;
  if (const TexturePtr texture = needsPixels ? source->BitmapSource() : nullptr) {
    if (!resize) return CropToCover(view, *source, *texture, {maxWidth, maxHeight});
    return MakeFittedSprite(view, *source, GetScaledToFit(*texture, maxWidth, maxHeight));
  }

  if (resize) {
    Error::WriteLine(
        "Canvas.ResizeToFit trying to resize non texture! Not supported. What are you trying to "
        "resize?");
  }
  Ref<Sprite> sprite = Make<Sprite>(view, source);
  ScaleSize(*sprite, std::min({1.0, maxWidth / std::max(1.0, sprite->Width()),
                               maxHeight / std::max(1.0, sprite->Height())}));
  return sprite;
}

Vector2 Canvas::CalcPoint(double step, Vector2 last, Vector2 point1, Vector2 point2,
                          Vector2 point3) {
  return ToNative(BezierSegment::CalcPoint(step, ToPoint(last), ToPoint(point1), ToPoint(point2),
                                           ToPoint(point3)));
}

bool Canvas::VectorInBounds(Vector2 point, const Rect& clip) {
  return clip.Contains(Point(point.x, -point.y));
}

std::vector<Vector2> Canvas::Offset(std::span<const Vector2> points, Vector2 offset) {
  std::vector<Vector2> moved;
  moved.reserve(points.size());
  for (const Vector2 point : points) moved.push_back(point + offset);
  return moved;
}

std::vector<Vector2> Canvas::Corners(std::span<const Vector2> points, const Rect& bounds) {
  std::vector<Vector2> corners;
  Region previous;
  for (const Vector2 point : points) {
    const Region region = RegionOf(point, bounds);
    if (region != previous && !previous.IsInside() && !region.IsInside()) {
      corners.push_back(CornerBetween(previous, region, bounds));
    }
    previous = region;
  }
  return corners;
}

}  // namespace Quendry
