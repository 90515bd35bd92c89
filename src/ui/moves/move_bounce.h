#pragma once

#include "ui/moves/move_handler.h"
#include "ui/values/geometry.h"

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

  // A change of these counts from the next side on.

  const Rect& Bounds() const { return _bounds; }
  /// Throws `std::invalid_argument` for empty bounds.
  void SetBounds(const Rect& bounds);
  MoveAcceleration GetMoveAcceleration() const { return _acceleration; }
  void SetMoveAcceleration(MoveAcceleration acceleration) { _acceleration = acceleration; }
  const Ref<Sound>& Fx() const { return _fx; }
  void SetFx(Ref<Sound> fx) { _fx = std::move(fx); }
  bool FlipOnVelocityX() const { return _flipOnVelocityX; }
  void SetFlipOnVelocityX(bool flip) { _flipOnVelocityX = flip; }
  bool FlipOnVelocityY() const { return _flipOnVelocityY; }
  void SetFlipOnVelocityY(bool flip) { _flipOnVelocityY = flip; }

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
