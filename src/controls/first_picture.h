#pragma once

#include "resources/sprite_resource.h"

namespace Quendry {

/// The resource's one picture or the first of several; null when it is missing.
inline TexturePtr FirstPicture(const SpriteResource& resource) {
  const std::vector<TexturePtr> pictures = resource.SpritesSource();
  return pictures.empty() ? nullptr : pictures.front();
}

/// Also null for an empty handle.
inline TexturePtr FirstPicture(const Ref<SpriteResource>& resource) {
  return resource ? FirstPicture(*resource) : nullptr;
}

}  // namespace Quendry
