/*
 * Sets up picture descriptors: where a picture comes from, how it is placed and highlighted, and
 * which layers it has. The Init overloads that take a file end in the first one, which lets
 * Resource work out the paths and then picks the type from the extension. Layers come from an XML
 * file or from markers in a list of names, and are kept as a map from layer id to file name. The
 * loading methods later choose their way by the type, the layers and the raw texture set here.
 */
#include "resources/sprite_resource.h"

#include <pugixml.hpp>

#include "base/strings.h"
#include "engine/image/texture.h"
#include "frame/logs/error.h"
#include "frame/utils/xml_utils.h"
#include "resources/embedded.h"

namespace Quendry {
namespace {

LayerFiles StateImages(const std::vector<std::string>& names) {
  LayerFiles layers;
  for (const std::string& name : names) {
    // The parentheses keep a state's word elsewhere in the name from matching: "Upload(Down).png"
    // is filed under "Down". Names without a marker are dropped, and of two for the same state the
    // later one wins.
    for (const std::string state : {"Up", "Down", "Rollover", "Disabled"}) {
      if (name.find("(" + state + ")") == std::string::npos) continue;
      layers[state] = name;
      break;
    }
  }
  return layers;
}

/// The companion file of a vector picture; null when it has none.
XmlDocument LoadLayerFile(const SpriteResource& picture) {
  using FileExt = SpriteResource::FileExt;
  // For example, "map.svg" has the companion "map.layers.xml".
  const std::string name = Replace(picture.Filename(), FileExt::Svg, FileExt::LayersXml);
  // An unchanged name would make the picture its own companion. Content bundles are left out
  // because their assets cannot be loaded at once.
  if (!picture.File() || picture.IsAddressable() || name == picture.Filename()) return nullptr;
  const auto layerFile = Make<XmlResource>(picture.File(), picture.Folder(), name);
  return layerFile->IsValid() ? layerFile->Document() : nullptr;
}

}  // namespace

HighlightChoice::HighlightChoice(HighlightShape shape)
    : Picture(SpriteResource::GetHighlightResource(shape)) {}

void SpriteResource::Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
                          Size defaultSize, Point defaultPos, double defaultScale,
                          HighlightChoice highlight, std::optional<Rect> highlightArea) {
  // This must come first: the steps below read the folder, name and file of this descriptor.
  Resource::Init(std::move(file), folder, name);
  _defaultSize = defaultSize;
  _defaultPos = defaultPos;
  _defaultScale = defaultScale;
  _highlightInfo = std::move(highlight.Picture);
  _highlightArea = highlightArea;

  if (EndsWithIgnoreCase(name, FileExt::Svg)) {
    _type = SpriteType::Svg;
    _layerFile = LoadLayerFile(*this);
  } else if (name.ends_with(FileExt::SpriteXml) || name.ends_with(FileExt::ButtonXml)) {
    _type = SpriteType::MultipleImages;
    // When the XML cannot be read, the type stays MultipleImages with no layers, so later loads
    // come back empty instead of taking the XML for a picture.
    const XmlDocument document = File()->GetXml(*this);
    if (document) _multipleImages = ProcessSpriteFile(*document);
  }
}

void SpriteResource::Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
                          HighlightChoice highlight, std::optional<Rect> highlightArea) {
  // Like the overloads below, this fills in what the caller left out: an empty size, position zero
  // or scale 1.
  Init(std::move(file), folder, name, Size::Empty, Point::Zero, 1, std::move(highlight),
       highlightArea);
}

void SpriteResource::Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
                          Size defaultSize, HighlightChoice highlight,
                          std::optional<Rect> highlightArea) {
  Init(std::move(file), folder, name, defaultSize, Point::Zero, 1, std::move(highlight),
       highlightArea);
}

void SpriteResource::Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
                          Point defaultPos, HighlightChoice highlight,
                          std::optional<Rect> highlightArea) {
  Init(std::move(file), folder, name, Size::Empty, defaultPos, 1, std::move(highlight),
       highlightArea);
}

void SpriteResource::Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
                          Point defaultPos, double defaultScale, HighlightChoice highlight,
                          std::optional<Rect> highlightArea) {
  Init(std::move(file), folder, name, Size::Empty, defaultPos, defaultScale, std::move(highlight),
       highlightArea);
}

void SpriteResource::Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
                          Size defaultSize, Point defaultPos, HighlightChoice highlight,
                          std::optional<Rect> highlightArea) {
  Init(std::move(file), folder, name, defaultSize, defaultPos, 1, std::move(highlight),
       highlightArea);
}

void SpriteResource::Init(Ref<ResourceFile> file, std::string_view folder,
                          const std::vector<std::string>& names, HighlightChoice highlight,
                          std::optional<Rect> highlightArea) {
  // at(0) throws on an empty list. The first name also becomes this resource's own name, and the
  // type must be set afterwards, because this call may pick another from the extension.
  Init(std::move(file), folder, names.at(0), std::move(highlight), highlightArea);
  _type = SpriteType::MultipleImages;
  _multipleImages = StateImages(names);
}

void SpriteResource::Init(TexturePtr texture, std::string_view name) {
  Init(name);
  // With a texture held, BitmapSource does not treat the name as a device path to read.
  _rawTexture = std::move(texture);
  if (_rawTexture && !name.empty()) _rawTexture->SetName(std::string(name));
}

void SpriteResource::Init(std::string_view path) {
  Resource::Init(nullptr, "", path);
  _type = SpriteType::Raw;
}

void SpriteResource::Init(Point defaultPos) {
  // The file name stays empty, by which LoadImage knows that there is nothing to load or log.
  _defaultPos = defaultPos;
}

Ref<HighlightResource> SpriteResource::GetHighlightResource(HighlightShape shape) {
  switch (shape) {
    case HighlightShape::Rect:
      return Embedded::HighlightRect();
    case HighlightShape::RoundedRect4:
      return Embedded::HighlightRRect4();
    case HighlightShape::RoundedRect8:
      return Embedded::HighlightRRect8();
    case HighlightShape::RoundedRect10:
      return Embedded::HighlightRRect10();
    case HighlightShape::RoundedRect14:
      return Embedded::HighlightRRect14();
    case HighlightShape::RoundedRect16:
      return Embedded::HighlightRRect16();
    case HighlightShape::RoundedRect21:
      return Embedded::HighlightRRect21();
    case HighlightShape::RoundedRect26:
      return Embedded::HighlightRRect26();
    case HighlightShape::Circle64:
      return Embedded::HighlightCircle64();
    case HighlightShape::Circle132:
      return Embedded::HighlightCircle132();
    case HighlightShape::Circle164:
      return Embedded::HighlightCircle164();
    case HighlightShape::Ellipse96x59:
      return Embedded::HighlightEllipse96By59();
  }
  // Reached only by a value without a case; a shape added to the enum needs one above, or its
  // highlight is null.
  return nullptr;
}

LayerFiles SpriteResource::ProcessSpriteFile(const pugi::xml_document& document) {
  LayerFiles layers;
  for (const pugi::xml_node layer : document.document_element().children("layer")) {
    const std::string id = XmlUtils::GetAttribute(layer, "id");
    const std::string filename = XmlUtils::GetAttribute(layer, "filename");
    // The first layer with an id wins: "bg" for "a.png" and then for "b.png" keeps "a.png".
    if (id.empty() || layers.contains(id)) {
      Error::WriteLine("SpriteResource.ProcessSpriteFile: missing or repeated layer id! " +
                       filename);
    } else {
      layers[id] = filename;
    }
  }
  return layers;
}

bool SpriteResource::IsValid() const {
  // A texture made at run time has no file to look for, so holding it is enough.
  return _rawTexture || Resource::IsValid();
}

}  // namespace Quendry
