#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>

#include "engine/geometry.h"
#include "engine/render/cairo_handles.h"

namespace Engine {

class Texture;

/// How a texture is to look, ready to be copied to the screen.
struct PictureRecipe {
  int width = 0;
  int height = 0;
  /// See `PaintNineSlice`; in whole pixels.
  Insets sourceBorders = {};
  Insets targetBorders = {};
  /// Its alpha is ignored.
  Rgba tint = Rgba::White();
  /// Keeps only the texture's shape, filled with the tint.
  bool silhouette = false;
};

/// Textures scaled and tinted once, for as long as they keep being drawn.
class PictureCache {
 public:
  /// An image surface, valid until the next call on the cache or a change of the texture. When the
  /// recipe changes nothing it is the texture's own.
  cairo_surface_t* Get(const Texture& texture, const PictureRecipe& recipe);

  /// Drops the pictures that were used longest ago until the rest fit. Those used since the last
  /// call always stay.
  void Trim(std::size_t byteLimit);

 private:
  struct Key {
    std::uint64_t textureId;
    int width;
    int height;
    double left, top, right, bottom;
    std::uint8_t red, green, blue;
    bool silhouette;

    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    SurfaceHandle surface;
    std::uint64_t textureVersion = 0;
    std::uint64_t lastUse = 0;
    std::size_t bytes = 0;
  };

  std::map<Key, Entry> _entries;
  std::size_t _bytes = 0;
  /// Counts the calls of `Trim`.
  std::uint64_t _round = 0;
};

}  // namespace Engine
