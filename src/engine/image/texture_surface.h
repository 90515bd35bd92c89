#pragma once

#include <cairo.h>

namespace Engine {

class Texture;

/// Cairo's view of a texture's pixels. For use inside the engine only.
class TextureSurface {
 public:
  /// The pixels as a source to draw from: RGB24 when the texture is opaque, else ARGB32. The
  /// texture owns the surface, which is valid until the texture changes or goes.
  static cairo_surface_t* ForReading(const Texture& texture);

  /// The pixels as an ARGB32 target, valid for as long as `ForReading`'s. The call counts as a
  /// change: ask again for each batch of drawing.
  static cairo_surface_t* ForWriting(Texture& texture);
};

}  // namespace Engine
