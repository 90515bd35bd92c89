#pragma once

#include <cairo.h>

#include "engine/geometry.h"

namespace Engine {

/// Stretches an image surface over `target` in the context's user space, its `sourceBorders` (in
/// pixels) going to `targetBorders`. Borders that do not fit the target shrink in proportion; with
/// none the picture is stretched whole.
void PaintNineSlice(cairo_t* context, cairo_surface_t* source, const Insets& sourceBorders,
                    const Box& target, const Insets& targetBorders, cairo_filter_t filter,
                    double alpha);

/// The whole pixels of `target` that `PaintNineSlice` fills from `sourcePart` of a source whose
/// pixels are `source`, with none of its other pixels smoothed into them. Without borders it is
/// the part of a picture stretched whole. May be empty.
PixelBox NineSlicePart(const PixelBox& source, const Insets& sourceBorders, const Box& target,
                       const Insets& targetBorders, const PixelBox& sourcePart);

}  // namespace Engine
