/*
 * Turns a destination and a duration or speed into one position animation. The `Init` overloads
 * fill in a zero delay, no acceleration or a duration worked out from the speed until they reach
 * the first, which sets up the handler and calls `SetMoveTo`. That one builds and begins the
 * animation, and can be called again to change course.
 */
#include "ui/moves/move_to.h"

#include <algorithm>

#include "ui/animations/animations.h"
#include "ui/elements/native_sprite.h"

namespace Quendry {

void MoveTo::Init(NativeSprite& sprite, double destX, double destY, TimeSpan duration,
                  TimeSpan delay, MoveAcceleration acceleration, CommandInfo finishCommand) {
  // Comes first, because `SetMoveTo` asks the handler for its sprite and begins nothing without
  // one.
  MoveHandler::Init(sprite, std::move(finishCommand));
  SetMoveTo(destX, destY, duration, delay, acceleration);
}

void MoveTo::Init(NativeSprite& sprite, double destX, double destY, TimeSpan duration,
                  MoveAcceleration acceleration, CommandInfo finishCommand) {
  Init(sprite, destX, destY, duration, TimeSpan::Zero(), acceleration, std::move(finishCommand));
}

void MoveTo::Init(NativeSprite& sprite, double destX, double destY, double speed, TimeSpan delay,
                  MoveAcceleration acceleration, CommandInfo finishCommand) {
  Init(sprite, destX, destY, DurationFromSpeed(sprite, destX, destY, speed), delay, acceleration,
       std::move(finishCommand));
}

void MoveTo::Init(NativeSprite& sprite, double destX, double destY, double speed,
                  MoveAcceleration acceleration, CommandInfo finishCommand) {
  Init(sprite, destX, destY, speed, TimeSpan::Zero(), acceleration, std::move(finishCommand));
}

void MoveTo::Init(NativeSprite& sprite, double destX, double destY, double speed,
                  CommandInfo finishCommand) {
  Init(sprite, destX, destY, speed, MoveAcceleration::None, std::move(finishCommand));
}

void MoveTo::SetMoveTo(double destX, double destY, TimeSpan duration, TimeSpan delay,
                       MoveAcceleration acceleration) {
  // Stored before the sprite is looked up, so `Destination` gives the new point even when the
  // sprite is gone.
  _destination = {destX, destY};
  const auto sprite = GetSprite();
  if (!sprite) return;
  const auto leg = Make<PositionAnimation>(*sprite, duration, _destination);
  leg->SetBeginTime(delay);
  AnimUtils::SetAcceleration(leg, acceleration);
  BeginAnimation(leg);
}

void MoveTo::SetMoveTo(double destX, double destY, TimeSpan duration,
                       MoveAcceleration acceleration) {
  SetMoveTo(destX, destY, duration, TimeSpan::Zero(), acceleration);
}

// The speed is in pixels per frame: 300 across and 400 down is a distance of 500, which at speed
// 10 takes 50 frames. A speed of 0 or less skips the division.
TimeSpan MoveTo::DurationFromSpeed(const NativeElement& sprite, Point dest, double speed) {
  const double distance = (dest - sprite.Location()).Magnitude();
  const double frames = speed > 0 ? std::max(1.0, distance / speed) : 1;
  return TimeSpan::FromSeconds(frames / FramesPerSecond);
}

TimeSpan MoveTo::DurationFromSpeed(const NativeElement& sprite, double destX, double destY,
                                   double speed) {
  return DurationFromSpeed(sprite, Point(destX, destY), speed);
}

}  // namespace Quendry
