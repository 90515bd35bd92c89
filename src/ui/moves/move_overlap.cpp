/*
 * Sends a sprite across a rectangle in straight legs. `Init` begins the first, and when a leg ends
 * `OnCompleted` jumps to `_next` and begins another from there. `GetAnimation` sets `_next` while
 * it builds a leg, so a call in between changes where the sprite reappears.
 */
#include "ui/moves/move_overlap.h"

#include <algorithm>
#include <stdexcept>

#include "ui/animations/animations.h"
#include "ui/elements/native_sprite.h"

namespace Quendry {
namespace {

/// The way along one axis, between the two positions at which the sprite is just outside.
struct Crossing {
  double entry;
  double framesLeft;
};

// With `before` -20, `after` 100 and a velocity of 2, a sprite at 40 is out after (100 - 40) / 2 =
// 30 frames and enters at -20.
Crossing Cross(double position, double velocity, double before, double after) {
  // Infinity loses the later `std::min`, so the moving axis ends the leg.
  if (velocity == 0) return {position, Infinity};
  const double exit = velocity > 0 ? after : before;
  return {velocity > 0 ? before : after, std::max(0.0, (exit - position) / velocity)};
}

}  // namespace

void MoveOverlap::Init(NativeSprite& sprite, double velocityX, double velocityY,
                       const Rect& bounds) {
  if (bounds.IsEmpty() || (velocityX == 0 && velocityY == 0)) {
    throw std::invalid_argument("A drift needs bounds and a velocity");
  }
  MoveHandler::Init(sprite);
  _velocity = {velocityX, velocityY};
  _bounds = bounds;
  BeginAnimation(GetAnimation(sprite.X(), sprite.Y()));
}

Ref<PointAnimation> MoveOverlap::GetAnimation(double x1, double y1) {
  NativeSprite& sprite = *GetSprite();
  const Crossing x = Cross(x1, _velocity.X, _bounds.X - sprite.Width(), _bounds.Right());
  const Crossing y = Cross(y1, _velocity.Y, _bounds.Y - sprite.Height(), _bounds.Bottom());
  const double frames = std::min(x.framesLeft, y.framesLeft);
  const Point end = Point(x1, y1) + _velocity.Scale(frames);
  // On a tie only Y wraps; X already stands at its exit, so the following leg takes 0 frames and
  // wraps X.
  _next = x.framesLeft < y.framesLeft ? Point(x.entry, end.Y) : Point(end.X, y.entry);
  return Make<PositionAnimation>(sprite, TimeSpan::FromSeconds(frames / FramesPerSecond), end);
}

void MoveOverlap::OnCompleted(NativeSprite& sprite) {
  sprite.SetLocation(_next);
  BeginAnimation(GetAnimation(_next.X, _next.Y));
}

}  // namespace Quendry
