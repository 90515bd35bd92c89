#pragma once

#include <cairo.h>

#include "engine/geometry.h"

namespace Engine {

/// Whether a mapping keeps every column of a picture upright while it slants its rows: the shape
/// of a page that turns about a vertical spine.
bool KeepsColumnsUpright(const Affine& transform);

/// Draws an image surface stretched over `target`, mapped to the context's user space by
/// `transform`, which must keep columns upright, with opacity `alpha`. Each pixel takes the
/// nearest pixel of the source, and the picture's edges are smoothed by how much of each pixel
/// they cover. It writes the pixels itself, several times faster than a general transformed
/// composite, and touches nothing outside `area` (in user space).
///
/// False, having drawn nothing, when the context's own mapping is more than a shift by whole
/// pixels or either surface is not one of 32 bits a pixel.
bool PaintShearedPicture(cairo_t* context, cairo_surface_t* source, const Box& target,
                         const Affine& transform, const PixelBox& area, double alpha);

}  // namespace Engine
