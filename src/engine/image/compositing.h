#pragma once

#include "engine/image/texture.h"

namespace Engine {

/// Blends `source` over `target` with its top-left corner at (x, y). The tint's colour counts
/// double: mid-grey leaves the picture as it is, and lighter tints brighten it.
void DrawModulated(Texture& target, const Texture& source, int x, int y, Pixel tint);

}  // namespace Engine
