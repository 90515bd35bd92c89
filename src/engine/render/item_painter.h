#pragma once

#include <cairo.h>

#include "engine/render/draw_item.h"

namespace Engine {

class PictureCache;

/// Draws an item with its effects on a context whose user space is the screen, touching nothing
/// outside `area`.
void PaintItem(cairo_t* context, const DrawItem& item, const PixelBox& area, PictureCache& cache);

/// The pixels in which nothing beneath the item shows; often less than all of them.
PixelBox OpaqueArea(const DrawItem& item);

}  // namespace Engine
