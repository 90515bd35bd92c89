#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/cairo_handles.h"

namespace Engine {

class Texture;
struct DisplayList;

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
  /// recipe changes nothing it is the texture's own. `graphicId` names the graphic that draws it.
  cairo_surface_t* Get(const std::shared_ptr<const Texture>& texture, const PictureRecipe& recipe,
                       std::uint64_t graphicId);

  /// Drops the pictures of textures that no longer exist. A picture is hidden once none of the
  /// graphics that drew it is in `shown`: hidden ones go, those used longest ago first, until the
  /// rest of them take at most `hiddenByteLimit`; then any until all fit in `byteLimit`. Those used
  /// since the last call always stay.
  void Trim(const DisplayList& shown, std::size_t byteLimit, std::size_t hiddenByteLimit);

  /// The memory that the cached pictures take.
  std::size_t Bytes() const { return _bytes; }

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
    /// Once it has gone, nothing can ask for this picture again.
    std::weak_ptr<const Texture> texture;
    /// Those that drew it and may still be on screen.
    std::vector<std::uint64_t> graphics;
    std::uint64_t textureVersion = 0;
    std::uint64_t lastUse = 0;
    std::size_t bytes = 0;
  };

  /// The ids of the graphics in the list that show pictures, in order.
  static std::vector<std::uint64_t> ShownGraphics(const DisplayList& list);
  static bool IsHidden(const Entry& entry, std::uint64_t round);
  template <class Predicate>
  void DropIf(Predicate drop);
  /// Drops those entries for which `candidate(entry)` holds, used longest ago first, for as
  /// long as `wanted(entry)` holds.
  template <class Candidate, class Wanted>
  void DropOldest(Candidate candidate, Wanted wanted);

  std::map<Key, Entry> _entries;
  std::size_t _bytes = 0;
  /// Counts the calls of `Trim`.
  std::uint64_t _round = 0;
};

}  // namespace Engine
