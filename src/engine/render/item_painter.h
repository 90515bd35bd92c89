#pragma once

#include <cairo.h>

#include "engine/render/draw_item.h"

namespace Engine {

class PictureCache;

/// Draws an item with its effects on a context whose user space is the screen, touching nothing
/// outside `area`.
void PaintItem(cairo_t* context, const DrawItem& item, const PixelBox& area, PictureCache& cache);

/// Whether nothing beneath the item shows anywhere in `area`.
bool CoversOpaquely(const DrawItem& item, const PixelBox& area);

}  // namespace Engine
