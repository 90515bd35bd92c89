/*
 * Turns a texture and its slicing option into what the renderer draws and the extents that layout
 * asks for. SetTexture and SetSliced mark the layout dirty because both can change the preferred
 * extent. Describe and PreferredExtent both go through ActiveBorders, so drawing and layout agree
 * on whether the picture is sliced.
 */
#include "engine/graphics/image_graphic.h"

#include <algorithm>

#include "engine/image/texture.h"
#include "engine/render/draw_item.h"

namespace Engine {
namespace {

Box FittedInto(const Box& room, Vector2 size) {
  // The smaller ratio lets the whole picture fit: 200 x 100 in a room of 100 x 100 scales by
  // min(0.5, 1) to 100 x 50, starting 25 below the top.
  const Vector2 fitted = size * std::min(room.width / size.x, room.height / size.y);
  const Vector2 origin = room.Center() - fitted / 2;
  return {origin.x, origin.y, fitted.x, fitted.y};
}

}  // namespace

void ImageGraphic::Init(std::shared_ptr<Texture> texture) {
  _texture = std::move(texture);
}

void ImageGraphic::SetTexture(std::shared_ptr<Texture> texture) {
  if (_texture == texture) return;
  _texture = std::move(texture);
  MarkLayoutDirty();
}

void ImageGraphic::SetSliced(bool sliced) {
  if (_sliced == sliced) return;
  _sliced = sliced;
  MarkLayoutDirty();
}

Vector2 ImageGraphic::NaturalSize() const {
  return _texture ? PixelBox{0, 0, _texture->Width(), _texture->Height()}.Size() : Vector2{};
}

Insets ImageGraphic::ActiveBorders() const {
  if (!_texture || !_sliced) return {};
  const SliceBorders& borders = _texture->Borders();
  return {static_cast<double>(borders.left), static_cast<double>(borders.top),
          static_cast<double>(borders.right), static_cast<double>(borders.bottom)};
}

double ImageGraphic::PreferredExtent(Axis axis) const {
  const Insets borders = ActiveBorders();
  // Borders of 10 on the left and 12 on the right give a horizontal extent of 22, however wide the
  // texture is.
  return borders.IsZero() ? NaturalSize()[axis] : borders.Total()[axis];
}

bool ImageGraphic::Describe(DrawItem& item) const {
  if (item.box.IsEmpty()) return false;
  if (!_texture) {
    item.content = SolidContent{};
    return true;
  }
  const Insets borders = ActiveBorders();
  if (_preservesAspect && borders.IsZero()) item.box = FittedInto(item.box, NaturalSize());
  item.content = PictureContent{_texture, _texture->Version(), borders};
  return true;
}

}  // namespace Engine
