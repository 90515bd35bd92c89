/*
 * Paints a frame once, while the sprite is initialised. The Init without a colour fetches the
 * theme's and calls the other, which lets the base make the canvas and then draws dots, a plain
 * line or a black-edged one.
 */
#include "ui/widgets/highlight_box.h"

#include "engine/image/texture.h"
#include "ui/look_and_feel.h"

namespace Quendry {
namespace {

void DrawDots(Canvas& canvas, Color color, double diameter) {
  // Written as a negation so that NaN is refused as well. A diameter of zero would give a pitch of
  // zero and loops that never advance.
  if (!(diameter >= 1)) return;
  const auto drawDot = [&](double x, double y) {
    canvas.AddEllipse({x, y, diameter, diameter}, Colors::Transparent, color);
  };
  // Dots and gaps are equally long: a diameter of 4 on a width of 20 puts dots at 0, 8 and 16.
  const double pitch = 2 * diameter;
  const double right = canvas.Width() - diameter;
  const double bottom = canvas.Height() - diameter;

  // The surface's own size ends the loops even when the canvas's is infinite.
  for (double x = 0; x < canvas.Width() && x < canvas.Native()->Width(); x += pitch) {
    drawDot(x, 0);
    drawDot(x, bottom);
  }
  // Starts one diameter down and ends before the bottom row, since the first loop has already
  // filled the corners.
  for (double y = diameter; y < bottom && y < canvas.Native()->Height(); y += pitch) {
    drawDot(0, y);
    drawDot(right, y);
  }
}

void DrawBlackEdges(Canvas& canvas, double thickness) {
  canvas.AddBorder(1, Colors::Black);
  // The inner edge begins where the coloured line ends. The outer one covers the outermost unit of
  // that line, so both must be drawn after it.
  const Rect inside = Rect(canvas.GetSize()).InflateRect(-thickness);
  canvas.AddRectangle(inside, Colors::Black, Colors::Transparent);
}

}  // namespace

void HighlightBox::Init(View& view, double width, double height, double thickness,
                        HighlightBoxStyle style) {
  Init(view, width, height, LookAndFeel::Colors::Highlight(), thickness, style);
}

void HighlightBox::Init(View& view, double width, double height, Color color, double thickness,
                        HighlightBoxStyle style) {
  CanvasSprite::Init(view, width, height);
  Canvas& canvas = *GetCanvas();
  if (style == HighlightBoxStyle::Dotted) {
    DrawDots(canvas, color, thickness);
    return;
  }
  canvas.AddBorder(thickness, color);
  if (style == HighlightBoxStyle::Border) DrawBlackEdges(canvas, thickness);
}

}  // namespace Quendry
