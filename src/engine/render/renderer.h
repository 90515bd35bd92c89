#pragma once

#include <memory>
#include <vector>

#include "engine/host/host.h"
#include "engine/render/damage_tracker.h"
#include "engine/render/picture_cache.h"

namespace Engine {

/// Draws a scene on the CPU.
class Renderer {
 public:
  /// Brings the frame buffer up to date, redrawing only what changed since the last call, and
  /// gives the rectangles that it redrew.
  std::vector<PixelBox> Draw(const Scene& scene, const FrameBuffer& target);

  /// Draws a block of the screen into a new texture. What `Draw` remembers is not affected.
  std::shared_ptr<Texture> Capture(const Scene& scene, const PixelBox& area);

  /// Fills the picture cache for the subtree of `node`, as if the node were opaque, and draws
  /// nothing.
  void Prepare(const Scene& scene, const Node& node);

 private:
  /// The surface's top-left pixel shows the screen's pixel `origin`.
  void Paint(const DisplayList& list, const PixelBox& area, cairo_surface_t* surface,
             Vector2 origin);
  /// Fills `_visible` with the parts of items that show in `area`, top-most first, and gives the
  /// part of the area that no opaque item covers.
  RegionHandle FindVisibleParts(const DisplayList& list, const PixelBox& area);
  /// Adds the parts of `reach` outside `hidden`, or all of it where that is cheaper.
  void AddVisibleParts(const DrawItem& item, const PixelBox& reach, const cairo_region_t* hidden);
  void TrimCache(const DisplayList& list);

  /// An item's part that is not hidden under opaque items above it.
  struct VisiblePart {
    const DrawItem* item;
    PixelBox box;
  };

  DamageTracker _damage;
  PictureCache _pictures;
  /// Kept between calls for its memory.
  std::vector<VisiblePart> _visible;
};

}  // namespace Engine
