#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/xml.h"

namespace Engine {
class AudioClip;
class FontFace;
class Texture;
}  // namespace Engine

/// What loading an asset gives. Each handle is null when the asset is missing or damaged.
namespace Quendry {

/// A picture with its nine-slice borders.
using TexturePtr = std::shared_ptr<Engine::Texture>;
using AudioClipPtr = std::shared_ptr<Engine::AudioClip>;
using FontFacePtr = std::shared_ptr<Engine::FontFace>;

/// The file name of each layer of a picture set, by layer id.
using LayerFiles = OrderedMap<std::string, std::string>;
/// The picture of each layer of a picture set, by layer id.
using LayerTextures = OrderedMap<std::string, TexturePtr>;

}  // namespace Quendry
