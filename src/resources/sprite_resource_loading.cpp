/*
 * Loads the pixels that a SpriteResource names and puts them into image graphics. LoadImage shows
 * sliced sprites, which may be localised, while LoadRawImage shows the plain bitmap; the
 * non-static Create methods make a graphic on a new node and hand it to one of these. A failed
 * load is logged and sets no texture. Pictures on the device are kept in the raw texture once
 * decoded, so later calls share it.
 */
#include "base/files.h"
#include "base/log.h"
#include "engine/graphics/image_graphic.h"
#include "engine/image/image_codec.h"
#include "engine/image/texture.h"
#include "engine/scene/node.h"
#include "frame/logs/error.h"
#include "resources/resource_file.h"
#include "resources/sprite_resource.h"

namespace Quendry {
namespace {

/// Ends the asset path of a picture that was drawn at twice its size in the layout.
constexpr std::string_view DoubleResolutionSuffix = "-2x";

// A graphic without a node is passed over, as the size belongs to the node.
void SetPreferredSize(Engine::ImageGraphic& image, Size size) {
  if (const Ref<Engine::Node> node = image.GetNode()) {
    node->SetPreferredSize({size.Width, size.Height});
  }
}

void TakeOwnSize(Engine::ImageGraphic& image, double scale = 1) {
  // The extents are those of the picture now shown, so this must follow SetTexture. At scale 0.5 a
  // picture of 200 by 80 gives 100 by 40.
  SetPreferredSize(image, {image.PreferredExtent(Engine::Axis::Horizontal) * scale,
                           image.PreferredExtent(Engine::Axis::Vertical) * scale});
}

}  // namespace

TexturePtr SpriteResource::BitmapSource() const {
  // Only device pictures are kept here; those of a file are requested anew on each call. A failed
  // decode leaves the texture null, and the next call tries again.
  if (!_rawTexture && !File() && IsValid()) {
    Guarded([this] { _rawTexture = Engine::DecodeImage(Files::Read(FullPathname())); });
  }
  TexturePtr texture = File() ? File()->GetBitmap(*this) : _rawTexture;
  if (!texture) Error::WriteLine("SpriteResource.BitmapSource: Texture not found! " + ToString());
  return texture;
}

TexturePtr SpriteResource::SpriteFromTexture() const {
  TexturePtr texture = BitmapSource();
  if (!texture) {
    Error::WriteLine("spriteResource.SpriteFromTexture: texture2D not found! " + ToString());
  }
  return texture;
}

std::vector<TexturePtr> SpriteResource::SpritesSource() const {
  std::vector<TexturePtr> sprites;
  if (_type == SpriteType::MultipleImages) {
    sprites = File()->GetSprites(Folder(), _multipleImages);
    if (sprites.empty()) {
      Error::WriteLine("SpriteResource.SpritesSource: sprites not found! " + ToString());
    }
    return sprites;
  }
  if (File()) sprites = File()->GetSprites(*this);
  // The plain bitmap is the second choice, and the only one without a file. A vector picture does
  // not get it and returns empty.
  if (sprites.empty() && _type != SpriteType::Svg) {
    if (TexturePtr sprite = SpriteFromTexture()) sprites.push_back(std::move(sprite));
  }
  return sprites;
}

LayerTextures SpriteResource::SpriteLayers() const {
  if (_type != SpriteType::MultipleImages) return {};
  LayerTextures layers = File()->GetSpriteLayers(Folder(), _multipleImages);
  if (layers.empty()) {
    Error::WriteLine("SpriteResource.SpritesLayers: sprites not found! " + ToString());
  }
  return layers;
}

Ref<Engine::ImageGraphic> SpriteResource::CreateNative() const {
  return _type == SpriteType::Raw ? CreateRawImage() : CreateImage();
}

Ref<Engine::ImageGraphic> SpriteResource::CreateImage() const {
  auto image = Engine::MakeOnNewNode<Engine::ImageGraphic>(Filename());
  LoadImage(image);
  return image;
}

Ref<Engine::ImageGraphic> SpriteResource::CreateRawImage() const {
  auto image = Engine::MakeOnNewNode<Engine::ImageGraphic>(Filename());
  LoadRawImage(image);
  return image;
}

Ref<Engine::ImageGraphic> SpriteResource::CreateImage(const TexturePtr& sprite) {
  auto image = Engine::MakeOnNewNode<Engine::ImageGraphic>(sprite ? sprite->Name() : "", sprite);
  TakeOwnSize(*image);
  return image;
}

void SpriteResource::LoadNative(const Ref<Engine::Graphic>& graphic) const {
  const Ref<Engine::ImageGraphic> image = graphic.As<Engine::ImageGraphic>();
  if (!image) {
    Error::WriteLine("SpriteResource.LoadNative: graphic type is not supported for loading!");
  } else if (_type == SpriteType::Raw) {
    LoadRawImage(image);
  } else {
    LoadImage(image);
  }
}

void SpriteResource::LoadImage(const Ref<Engine::ImageGraphic>& image) const {
  if (!image) {
    Error::WriteLine("SpriteResource.LoadImage: image is null!");
    return;
  }
  // Set before loading, so that a picture of a content bundle, or one that fails to load, still
  // has its size.
  if (!_defaultSize.IsEmpty()) SetPreferredSize(*image, _defaultSize);
  const bool namesNoPicture = Filename().empty() && !_rawTexture;
  if (IsAddressable() || namesNoPicture) return;

  const std::vector<TexturePtr> sprites = SpritesSource();
  if (sprites.empty()) {
    Error::WriteLine("SpriteResource: Image load err! " + ToString());
    return;
  }
  // Of several layers only the first is shown.
  image->SetTexture(sprites.front());
  image->SetSliced(true);
  if (_defaultSize.IsEmpty()) {
    // The asset path has no extension, so "ok-2x.png" is matched as "ok-2x".
    TakeOwnSize(*image, AssetPath().ends_with(DoubleResolutionSuffix) ? 0.5 : 1);
  }
}

void SpriteResource::LoadRawImage(const Ref<Engine::ImageGraphic>& image) const {
  if (!image) {
    Error::WriteLine("SpriteResource.LoadRawImage: raw image is null!");
    return;
  }
  if (!_defaultSize.IsEmpty()) SetPreferredSize(*image, _defaultSize);
  TexturePtr texture = BitmapSource();
  // BitmapSource has already logged the failure.
  if (!texture) return;
  image->SetTexture(std::move(texture));
  // Clears the slicing that an earlier LoadImage may have left on this graphic.
  image->SetSliced(false);
  if (_defaultSize.IsEmpty()) TakeOwnSize(*image);
}

}  // namespace Quendry
