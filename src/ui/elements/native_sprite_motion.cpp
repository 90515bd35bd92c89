// A sprite's short ways to moves and fades.

#include "ui/animations/animations.h"
#include "ui/elements/native_sprite.h"
#include "ui/moves/move_to.h"
#include "ui/views/view.h"

namespace Quendry {

// Goes through the accelerated form with `None`, so both forms build the same kind of move.
Ref<MoveTo> NativeSprite::MoveTo(double x, double y, TimeSpan duration, CommandInfo finish) {
  return MoveTo(x, y, duration, MoveAcceleration::None, std::move(finish));
}

Ref<MoveTo> NativeSprite::MoveTo(double x, double y, TimeSpan duration,
                                 MoveAcceleration acceleration, CommandInfo finish) {
  // The namespace is spelled out because inside the class a plain `MoveTo` finds these member
  // functions instead of the class.
  return Make<Quendry::MoveTo>(*this, x, y, duration, acceleration, std::move(finish));
}

Ref<MoveTo> NativeSprite::MoveTo(double x, double y, TimeSpan duration, TimeSpan delay,
                                 MoveAcceleration acceleration, CommandInfo finish) {
  return Make<Quendry::MoveTo>(*this, x, y, duration, delay, acceleration, std::move(finish));
}

Ref<MoveTo> NativeSprite::MoveTo(double x, double y, double speed, CommandInfo finish) {
  return Make<Quendry::MoveTo>(*this, x, y, speed, std::move(finish));
}

Ref<MoveTo> NativeSprite::MoveTo(double x, double y, double speed, MoveAcceleration acceleration,
                                 CommandInfo finish) {
  return Make<Quendry::MoveTo>(*this, x, y, speed, acceleration, std::move(finish));
}

Ref<MoveTo> NativeSprite::MoveTo(double x, double y, double speed, TimeSpan delay,
                                 MoveAcceleration acceleration, CommandInfo finish) {
  return Make<Quendry::MoveTo>(*this, x, y, speed, delay, acceleration, std::move(finish));
}

void NativeSprite::Fade(double toOpacity, TimeSpan duration, std::function<void()> finish) {
  // The earlier fade is stopped first so that two animations do not both drive the opacity. The
  // link is weak, so a fade that is already gone needs no stopping.
  if (const auto previous = _fadeTo.Lock()) previous->Stop();
  const auto fade = Make<SpriteOpacityAnimation>(*this, duration, toOpacity);
  _fadeTo = fade;
  // Added before `Begin`, so that even a fade that completes at once would report it.
  if (finish) fade->Completed.Add(std::move(finish));
  fade->Begin();
}

void NativeSprite::Fade(double toOpacity, TimeSpan duration, CommandInfo finish) {
  // The lambda holds its own copy of the command but a bare `this`, so it relies on completion not
  // being reported once the sprite is gone.
  Fade(toOpacity, duration, [this, finish] { QueueOnOwner(finish); });
}

// The sprite stands upright, so both corners share the depth `y`. At 100 by 60 and scale 0.5 they
// lie 25 to either side of `x` and 15 above and below `z`.
Rect NativeSprite::ProjectedBounds(double x, double y, double z, double scale) const {
  const double halfWidth = Width() * scale / 2;
  const double halfHeight = Height() * scale / 2;
  const auto owner = Owner();
  return {owner->PerspectiveProjection(x - halfWidth, y, z + halfHeight),
          owner->PerspectiveProjection(x + halfWidth, y, z - halfHeight)};
}

void NativeSprite::PlaceIn3D(double x, double y, double z, double scale) {
  const Rect projected = ProjectedBounds(x, y, z, scale);
  // The projected height alone sets the scale: a sprite 60 high whose projection is 45 high gets
  // 0.75. The given `scale` is already part of the projection and must not be applied again.
  SetScale(projected.Height / Height());
  SetLocation(projected.Location());
}

void NativeSprite::MoveIn3D(double x, double y, double z, double scale, TimeSpan duration,
                            std::function<void()> completed) {
  // The target is projected once, at the start, so later changes to the perspective or to the
  // sprite's size are not followed.
  const Rect projected = ProjectedBounds(x, y, z, scale);
  const auto scaling = ScaleTo(projected.Height / Height(), duration);
  // `completed` hangs on the scaling alone, which is given the same duration as the move.
  if (completed) scaling->Completed.Add(std::move(completed));
  MoveTo(projected.X, projected.Y, duration);
}

}  // namespace Quendry
