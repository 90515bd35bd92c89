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

}  // namespace Engine
