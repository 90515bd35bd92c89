#pragma once

#include <cairo.h>

namespace Engine {

class TextLayout;

/// How far ink may reach beyond a layout's width and height on any side, in layout units.
double InkOverhang(const TextLayout& layout);

/// Draws a layout with its top-left corner at (x, y) of the context's user space, in a colour whose
/// channels run from 0 to 1. Pictures of a picture font take only the alpha. Under an upright,
/// even scale the text is snapped to device pixels and drawn from a cached mask. Changes the
/// context's source and path, nothing else. For use inside the engine only.
void DrawText(cairo_t* context, const TextLayout& layout, double x, double y, double red,
              double green, double blue, double alpha);

}  // namespace Engine
