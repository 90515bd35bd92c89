#pragma once

#include <optional>
#include <string>
#include <vector>

#include "resources/asset_types.h"
#include "resources/highlight_shape.h"
#include "resources/resource.h"
#include "ui/values/geometry.h"

namespace Engine {
class Graphic;
class ImageGraphic;
}  // namespace Engine

namespace Quendry {

class HighlightResource;

enum class SpriteType {
  /// One picture file.
  Image,
  /// A vector picture, shown through the picture that the content compiler rendered from it.
  Svg,
  /// A set of pictures keyed by layer id.
  MultipleImages,
  /// A texture made at run time, or a picture file on the device.
  Raw,
};

/// A scan highlight as an argument: a picture, one of the framework's shapes, or none.
struct HighlightChoice {
  HighlightChoice() = default;
  HighlightChoice(std::nullptr_t) {}
  HighlightChoice(Ref<HighlightResource> picture) : Picture(std::move(picture)) {}
  HighlightChoice(HighlightShape shape);

  Ref<HighlightResource> Picture;
};

/// A picture, with how it is placed by default and how it is highlighted. A missing picture never
/// throws: it is logged, and gives none.
class SpriteResource : public Resource {
 public:
  struct FileExt {
    static constexpr std::string_view Svg = ".svg";
    static constexpr std::string_view Png = ".png";
    static constexpr std::string_view Jpg = ".jpg";
    static constexpr std::string_view SpriteXml = ".sprite.xml";
    static constexpr std::string_view ButtonXml = ".button.xml";
    static constexpr std::string_view LayersXml = ".layers.xml";
  };

  /// The name's extension decides the type. The layers of a sprite or button XML file are read at
  /// once.
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
            Size defaultSize, Point defaultPos, double defaultScale, HighlightChoice highlight = {},
            std::optional<Rect> highlightArea = {});
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
            HighlightChoice highlight = {}, std::optional<Rect> highlightArea = {});
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
            Size defaultSize, HighlightChoice highlight = {},
            std::optional<Rect> highlightArea = {});
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
            Point defaultPos, HighlightChoice highlight = {},
            std::optional<Rect> highlightArea = {});
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
            Point defaultPos, double defaultScale, HighlightChoice highlight = {},
            std::optional<Rect> highlightArea = {});
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
            Size defaultSize, Point defaultPos, HighlightChoice highlight = {},
            std::optional<Rect> highlightArea = {});

  /// A set of state pictures, told apart by "(Up)", "(Down)", "(Rollover)" and "(Disabled)" in
  /// their names. `names` must not be empty.
  void Init(Ref<ResourceFile> file, std::string_view folder, const std::vector<std::string>& names,
            HighlightChoice highlight = {}, std::optional<Rect> highlightArea = {});
  /// A texture made at run time, which takes the name.
  void Init(TexturePtr texture, std::string_view name);
  /// A PNG or JPEG file on the device, read when first needed.
  void Init(std::string_view path);
  /// No picture, only a position.
  void Init(Point defaultPos);

  /// Null for a value that names no shape.
  static Ref<HighlightResource> GetHighlightResource(HighlightShape shape);

  /// The `layer` elements of a sprite or button XML file. One whose id is missing or repeated is
  /// logged and skipped.
  static LayerFiles ProcessSpriteFile(const pugi::xml_document& document);

  SpriteType Type() const { return _type; }
  /// `Size::Empty` means the picture's own size.
  Size DefaultSize() const { return _defaultSize; }
  Point DefaultPos() const { return _defaultPos; }
  double DefaultScale() const { return _defaultScale; }

  bool Shadow() const { return _shadow; }
  void SetShadow(bool shadow) { _shadow = shadow; }

  /// May be null.
  const Ref<HighlightResource>& HighlightInfo() const { return _highlightInfo; }
  void SetHighlightInfo(Ref<HighlightResource> highlight) { _highlightInfo = std::move(highlight); }
  void SetHighlightShape(HighlightShape shape) { _highlightInfo = GetHighlightResource(shape); }
  /// The part of the picture that the highlight surrounds; none means all of it.
  const std::optional<Rect>& HighlightArea() const { return _highlightArea; }
  void SetHighlightArea(std::optional<Rect> area) { _highlightArea = area; }

  bool IsValid() const override;

  /// The picture's pixels. These four throw for a picture of a content bundle.
  TexturePtr BitmapSource() const;
  /// The same, logging also that no sprite could be made.
  TexturePtr SpriteFromTexture() const;
  /// One picture, or those of the layers; empty when missing.
  std::vector<TexturePtr> SpritesSource() const;
  /// Empty unless the type is `MultipleImages`.
  LayerTextures SpriteLayers() const;

  /// A graphic on a new node without parent, loaded as by `LoadNative`.
  Ref<Engine::ImageGraphic> CreateNative() const;
  Ref<Engine::ImageGraphic> CreateImage() const;
  Ref<Engine::ImageGraphic> CreateRawImage() const;
  /// A graphic that shows `sprite` at its own size.
  static Ref<Engine::ImageGraphic> CreateImage(const TexturePtr& sprite);

  /// Shows the picture in an image graphic and gives its node the default size, or else the
  /// picture's own, as preferred size. After a failure the graphic keeps what it showed.
  void LoadNative(const Ref<Engine::Graphic>& graphic) const;
  /// Nine-sliced when the picture has borders, and half its size when its name ends in "-2x". A
  /// picture of a content bundle gets only its default size: its element loads it.
  void LoadImage(const Ref<Engine::ImageGraphic>& image) const;
  /// The plain pixels, never sliced.
  void LoadRawImage(const Ref<Engine::ImageGraphic>& image) const;

 private:
  SpriteType _type = SpriteType::Image;
  Size _defaultSize = Size::Empty;
  Point _defaultPos;
  double _defaultScale = 1;
  bool _shadow = false;
  Ref<HighlightResource> _highlightInfo;
  std::optional<Rect> _highlightArea;
  LayerFiles _multipleImages;
  mutable TexturePtr _rawTexture;
  /// The companion file of a vector picture.
  XmlDocument _layerFile;
};

}  // namespace Quendry
