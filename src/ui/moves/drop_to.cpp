#include "ui/moves/drop_to.h"

#include "base/numbers.h"
#include "resources/media/sound.h"
#include "ui/animations/animations.h"
#include "ui/elements/native_sprite.h"

namespace Quendry {
namespace {

constexpr double DefaultGravity = 1;
constexpr double DefaultBounceFactor = 0.8;
/// The average speed of a fall under a gravity of 1.
constexpr double FallSpeed = 20;
constexpr TimeSpan ShortestBounce = TimeSpan::FromMilliseconds(100);

}  // namespace

void DropTo::Init(NativeSprite& sprite, double x, double y, double gravity, double bounceFactor,
                  Ref<Sound> fx, CommandInfo onFinish) {
  MoveHandler::Init(sprite, std::move(onFinish));
  _fx = std::move(fx);
  _gravityRate = gravity;
  _bounceFactor = bounceFactor;
  _gravity = ToInt(sprite.Y()) == ToInt(y) ? Gravity::Right : Gravity::Down;
  _apex = sprite.Location();
  _dest = {x, y};

  const auto fall = Make<PositionAnimation>(sprite, DurationFromGravity(), _dest);
  fall->SetAccelerationRatio(1);
  BeginAnimation(fall);
  // A slanting fall bounces straight up, or its bounces would never get short enough to end.
  _apex = _gravity == Gravity::Down ? Point(x, _apex.Y) : Point(_apex.X, y);
}

void DropTo::Init(NativeSprite& sprite, double x, double y, double gravity, double bounceFactor,
                  CommandInfo onFinish) {
  Init(sprite, x, y, gravity, bounceFactor, nullptr, std::move(onFinish));
}

void DropTo::Init(NativeSprite& sprite, double x, double y, Ref<Sound> fx, CommandInfo onFinish) {
  Init(sprite, x, y, DefaultGravity, DefaultBounceFactor, std::move(fx), std::move(onFinish));
}

void DropTo::Init(NativeSprite& sprite, double x, double y, CommandInfo onFinish) {
  Init(sprite, x, y, nullptr, std::move(onFinish));
}

TimeSpan DropTo::DurationFromGravity() const {
  const double frames = (_dest - _apex).Magnitude() / (_gravityRate * FallSpeed);
  return TimeSpan::FromSeconds(frames / FramesPerSecond);
}

void DropTo::OnCompleted(NativeSprite& sprite) {
  sprite.SetLocation(_dest);
  _apex = Point::Lerp(_dest, _apex, _bounceFactor);
  const TimeSpan rise = DurationFromGravity();
  if (rise < ShortestBounce) {
    MoveHandler::OnCompleted(sprite);
    return;
  }

  if (_fx) _fx->Play();
  const auto bounce = Make<PositionAnimation>(sprite, rise, _apex);
  bounce->SetAutoReverse(true);
  bounce->SetDecelerationRatio(1);
  BeginAnimation(bounce);
}

}  // namespace Quendry
