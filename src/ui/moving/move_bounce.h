#pragma once

#include "ui/geometry.h"
#include "ui/moving/move_handler.h"

namespace Quendry {

class PointAnimation;
class Sound;

/// Bounces a sprite off the sides of a rectangle for ever. `fx`, which may be empty, plays at each
/// side, and the flips mirror the sprite when it turns round on that axis.
class MoveBounce : public MoveHandler {
 public:
  /// Throws `std::invalid_argument` for empty bounds.
  void Init(NativeSprite& sprite, const Rect& bounds, Point vector, Ref<Sound> fx,
            bool flipOnVelocityX, bool flipOnVelocityY);
  void Init(NativeSprite& sprite, double velocityX, double velocityY, const Rect& bounds,
            Ref<Sound> fx, bool flipOnVelocityX, bool flipOnVelocityY);

  double VelocityX() const { return _vector.X; }
  double VelocityY() const { return _vector.Y; }
  double PixelsPerSecond() const { return _vector.Magnitude() * FramesPerSecond; }
  const Rect& Bounds() const { return _bounds; }
  /// From the next leg on.
  void SetMoveAcceleration(MoveAcceleration acceleration) { _acceleration = acceleration; }

  /// The straight leg to the first side that the element meets; empty for empty bounds.
  static Ref<PointAnimation> GetAnimation(NativeElement& element, const Rect& bounds, Point vector);

 protected:
  void OnCompleted(NativeSprite& sprite) override;

 private:
  void BeginLeg(NativeSprite& sprite);

  Rect _bounds;
  Point _vector;
  Ref<Sound> _fx;
  MoveAcceleration _acceleration = MoveAcceleration::None;
  bool _flipOnVelocityX = false;
  bool _flipOnVelocityY = false;
};

}  // namespace Quendry
