#pragma once

#include <cairo.h>

#include <memory>
#include <vector>

namespace Engine {

class Texture;

/// The glyphs of a `TextLayout`, in layout units from its top-left corner. For use inside the text
/// engine only.
struct ShapedText {
  /// Glyphs of one font on one line.
  struct Run {
    std::shared_ptr<cairo_scaled_font_t> font;
    std::vector<cairo_glyph_t> glyphs;
    double baseline = 0;
  };

  /// A character of a picture font, one em square.
  struct Picture {
    std::shared_ptr<Texture> texture;
    double x = 0;
    double y = 0;
  };

  /// The glyphs' coverage at one scale; its device offset puts the layout's corner at (0, 0).
  struct Mask {
    double scale = 0;
    std::shared_ptr<cairo_surface_t> surface;
  };

  double em = 0;
  std::vector<Run> runs;
  std::vector<Picture> pictures;
  mutable Mask mask;
};

}  // namespace Engine
