/*
 * Builds a help bubble for a sprite and places it in the sprite's window. Init measures the text
 * first, since the bubble's size decides which side ChooseSide picks. That side then sets the
 * arrow's place and turn and the point the bubble grows from, and KeepInside pushes the result
 * back into the visible area. The paddings derive from the text font, so they change with it.
 */
#include "ui/widgets/tooltip.h"

#include "engine/graphics/image_graphic.h"
#include "frame/window/window.h"
#include "resources/embedded.h"
#include "ui/animations/animations.h"
#include "ui/elements/sprite.h"
#include "ui/look_and_feel.h"
#include "ui/text/text.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

/// How far the arrow reaches into the bubble.
constexpr double ArrowOverlap = 6;

/// The bubble's corner in the window, and the arrow's in the bubble.
struct Placement {
  Point bubble;
  Point arrow;
  double arrowDegrees;
  BoundsJustify pivot;
};

/// Above the target if there is room, else below, right or left; above when nothing fits.
Placement ChooseSide(const Rect& target, const Rect& visible, Size bubble, Size arrow) {
  // The part of the arrow that sticks out of the bubble: an arrow 16 high keeps bubble and target
  // 10 apart.
  const double gap = arrow.Height - ArrowOverlap;
  const double heightNeeded = gap + bubble.Height + Tooltip::VPadding();
  const double widthNeeded = gap + bubble.Width + Tooltip::HPadding();
  const Point centered = target.JustifiedBounds(bubble, BoundsJustify::MiddleCenter).Location();
  const double arrowX = (bubble.Width - arrow.Width) / 2;
  // An arrow turned by 90 or 270 degrees lies along the bubble's side with its width, hence Width
  // and not Height.
  const double arrowY = (bubble.Height - arrow.Width) / 2;

  const Placement above{{centered.X, target.Y - bubble.Height - gap},
                        {arrowX, bubble.Height - ArrowOverlap},
                        0,
                        BoundsJustify::BottomCenter};
  if (target.Y - visible.Y >= heightNeeded) return above;
  if (visible.Bottom() - target.Bottom() > heightNeeded) {
    return {{centered.X, target.Bottom() + gap}, {arrowX, -gap}, 180, BoundsJustify::TopCenter};
  }
  if (visible.Right() - target.Right() > widthNeeded) {
    return {{target.Right() + gap, centered.Y}, {-gap, arrowY}, 90, BoundsJustify::MiddleLeft};
  }
  if (target.X - visible.X > widthNeeded) {
    return {{target.X - bubble.Width - gap, centered.Y},
            {bubble.Width - ArrowOverlap, arrowY},
            270,
            BoundsJustify::MiddleRight};
  }
  return above;
}

// The far edge is tested first, so the near edge wins when the length exceeds the range. With a
// range of 0 to 1000 and a margin of 10, a length of 100 starting at 950 moves to 890, while one
// starting at 895 fits and stays, closer to the edge than the margin.
double KeepInside(double start, double length, double low, double high, double margin) {
  if (start + length > high) start = high - length - margin;
  return start < low ? low + margin : start;
}

}  // namespace

const Ref<FontDef>& Tooltip::GetFontDef() {
  static const Ref<FontDef> font = LookAndFeel::Fonts::RolloverHelp();
  return font;
}

double Tooltip::VPadding() {
  return GetFontDef()->SpaceWidth();
}

void Tooltip::Init(NativeSprite& sprite) {
  const Ref<View> view = sprite.Owner();
  Window& window = *sprite.GetWindow();
  NativeElement::Init(Embedded::Tooltip()->CreateNative());

  const auto arrow = Make<Sprite>(*view, Embedded::TooltipArrow());
  arrow->SetParent(this);
  _text = Make<Text>(*view, sprite.RolloverHelp(), GetFontDef(), FontColor);
  _text->SetPadding(TextPadding());
  _text->SetTextJustify(TextJustify::Left);
  _text->SetParent(this);
  SetSize(_text->GetSize());
  SetParent(window);

  const Rect visible = window.VisibleBounds();
  const Placement side = ChooseSide(sprite.ActualBounds(), visible, GetSize(), arrow->GetSize());
  arrow->SetLocation(side.arrow);
  arrow->SetRotate(side.arrowDegrees);
  Place(KeepInside(side.bubble.X, Width(), visible.X, visible.Right(), HPadding()),
        KeepInside(side.bubble.Y, Height(), visible.Y, visible.Bottom(), VPadding()));

  SetIgnoreMouse(true);
  SetScalePivot(side.pivot);
  // At scale 0 nothing shows until the delayed animation starts.
  SetScale(0);
  Make<ScaleAnimation>(*this, ScaleUpDuration, 1.0)->Begin(ScaleUpDelay);
}

}  // namespace Quendry
