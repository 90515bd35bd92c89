#include "ui/moves/move_bounce.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "resources/media/sound.h"
#include "ui/animations/animations.h"
#include "ui/elements/native_sprite.h"

namespace Quendry {
namespace {

constexpr double NegligibleVelocity = 0.001;
/// A sprite nearer than this to a side touches it.
constexpr double TouchDistance = 1;

/// The frames until the side ahead is met, given the room before and after on one axis.
double FramesToSide(double velocity, double roomBefore, double roomAfter) {
  if (std::abs(velocity) <= NegligibleVelocity) return Infinity;
  return std::max(0.0, velocity > 0 ? roomAfter : roomBefore) / std::abs(velocity);
}

/// Turns the velocity away from a side that is touched. True when that reversed it.
bool TurnAtSide(double& velocity, double roomBefore, double roomAfter) {
  const double roomAhead = velocity > 0 ? roomAfter : roomBefore;
  if (velocity == 0 || roomAhead >= TouchDistance) return false;
  velocity = -velocity;
  return true;
}

Padding RoomAround(const NativeElement& element, const Rect& bounds) {
  const Rect inner = element.Bounds();
  return {inner.X - bounds.X, inner.Y - bounds.Y, bounds.Right() - inner.Right(),
          bounds.Bottom() - inner.Bottom()};
}

}  // namespace

void MoveBounce::Init(NativeSprite& sprite, const Rect& bounds, Point vector, Ref<Sound> fx,
                      bool flipOnVelocityX, bool flipOnVelocityY) {
  SetBounds(bounds);
  MoveHandler::Init(sprite);
  _vector = vector;
  _fx = std::move(fx);
  _flipOnVelocityX = flipOnVelocityX;
  _flipOnVelocityY = flipOnVelocityY;

  // Mirroring about the middle keeps the sprite in place.
  Point pivot = sprite.ScalePivot();
  if (flipOnVelocityX) pivot.X = 0.5;
  if (flipOnVelocityY) pivot.Y = 0.5;
  sprite.SetScalePivot(pivot);
  BeginLeg(sprite);
}

void MoveBounce::Init(NativeSprite& sprite, double velocityX, double velocityY, const Rect& bounds,
                      Ref<Sound> fx, bool flipOnVelocityX, bool flipOnVelocityY) {
  Init(sprite, bounds, Point(velocityX, velocityY), std::move(fx), flipOnVelocityX,
       flipOnVelocityY);
}

void MoveBounce::SetBounds(const Rect& bounds) {
  if (bounds.IsEmpty()) throw std::invalid_argument("A bounce needs bounds");
  _bounds = bounds;
}

Ref<PointAnimation> MoveBounce::GetAnimation(NativeElement& element, const Rect& bounds,
                                             Point vector) {
  if (bounds.IsEmpty()) return {};
  const Padding room = RoomAround(element, bounds);
  double frames = std::min(FramesToSide(vector.X, room.Left, room.Right),
                           FramesToSide(vector.Y, room.Top, room.Bottom));
  if (frames == Infinity) frames = 0;
  return Make<PositionAnimation>(element, TimeSpan::FromSeconds(frames / FramesPerSecond),
                                 element.Location() + vector.Scale(frames));
}

void MoveBounce::OnCompleted(NativeSprite& sprite) {
  const Padding room = RoomAround(sprite, _bounds);
  const bool turnedX = TurnAtSide(_vector.X, room.Left, room.Right);
  const bool turnedY = TurnAtSide(_vector.Y, room.Top, room.Bottom);
  if (_fx && (turnedX || turnedY)) _fx->Play();
  if (turnedX && _flipOnVelocityX) sprite.SetScaleX(-sprite.ScaleX());
  if (turnedY && _flipOnVelocityY) sprite.SetScaleY(-sprite.ScaleY());
  BeginLeg(sprite);
}

void MoveBounce::BeginLeg(NativeSprite& sprite) {
  const auto leg = GetAnimation(sprite, _bounds, _vector);
  AnimUtils::SetAcceleration(leg, _acceleration);
  BeginAnimation(leg);
}

}  // namespace Quendry
