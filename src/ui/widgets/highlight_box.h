#pragma once

#include "ui/canvas/canvas_sprite.h"

namespace Quendry {

enum class HighlightBoxStyle {
  Line,
  Dotted,
  /// A line edged in black on both sides.
  Border,
};

/// A frame that marks something. It is drawn once, when it is made.
class HighlightBox : public CanvasSprite {
 public:
  /// In the theme's highlight colour.
  void Init(View& view, double width, double height, double thickness, HighlightBoxStyle style);
  void Init(View& view, double width, double height, Color color, double thickness,
            HighlightBoxStyle style);
};

}  // namespace Quendry
