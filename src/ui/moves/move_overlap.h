#pragma once

#include "ui/moves/move_handler.h"
#include "ui/values/geometry.h"

namespace Quendry {

class PointAnimation;

/// Lets a sprite drift through a rectangle for ever: once wholly outside, it comes in again from
/// the opposite side.
class MoveOverlap : public MoveHandler {
 public:
  /// Throws `std::invalid_argument` for empty bounds and for no velocity at all.
  void Init(NativeSprite& sprite, double velocityX, double velocityY, const Rect& bounds);

  double VelocityX() const { return _velocity.X; }
  double VelocityY() const { return _velocity.Y; }
  double PixelsPerSecond() const { return _velocity.Magnitude() * FramesPerSecond; }
  const Rect& Bounds() const { return _bounds; }

  /// The leg until the sprite, setting off from a point, has left the bounds. Notes where it then
  /// comes in again.
  Ref<PointAnimation> GetAnimation(double x1, double y1);

 protected:
  void OnCompleted(NativeSprite& sprite) override;

 private:
  Rect _bounds;
  Point _velocity;
  Point _next;
};

}  // namespace Quendry
