/*
 * Takes a rocket through a chain of animations, where the completion of one starts the next: the
 * launch, the burst, perhaps a fall, and last the report to the display. The launch ends at
 * `FallStart()`, which then serves as the centre of the burst and the top of the fall. The sparks
 * are children of the rocket, so the burst moves them around it, while the fall moves the rocket
 * and takes them along. The steps vary the alpha of the design's colour and leave its hue alone.
 */
#include "controls/effects/firework.h"

#include <cmath>
#include <numbers>

#include "base/numbers.h"
#include "controls/effects/firework_display.h"
#include "engine/scene/node.h"
#include "frame/utils/number_utils.h"
#include "resources/sprite_resource.h"
#include "ui/moves/move_to.h"
#include "ui/values/engine_values.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

constexpr double QuarterTurn = std::numbers::pi / 2;
constexpr double SparkShareOfRadius = 0.05;
constexpr double RocketOpacity = 0.7;
constexpr double LaunchSpeed = 10;
constexpr double ShortestTailSeconds = 0.25;
constexpr double FallDistance = 300;
constexpr double WobbleRate = 15;
constexpr double WobbleWidth = 3;
constexpr int Opaque = 255;
constexpr double FadingSparkOpacity = 0.9;
constexpr double FallStartAlpha = 127;

/// Sparks that are going to fall only dim by half; the others fade out in the second half.
int BurstAlpha(double step, bool fallAfter) {
  if (fallAfter) return Opaque - ToInt(step * Opaque / 2);
  return ToInt(std::min(1.0, 2 - 2 * step) * FadingSparkOpacity * Opaque);
}

}  // namespace

void FireworkLaunchAnimation::Init(NativeElement& rocket, Point target, double speed) {
  PositionAnimation::Init(rocket, MoveTo::DurationFromSpeed(rocket, target, speed), target);
}

Point FireworkLaunchAnimation::Lerp(double step) const {
  // Halfway through the time the rocket has climbed half the height but covered only 0.29 of the
  // way sideways. Both shares reach 1 together, so it still ends on the target.
  const double drift = 1 - std::cos(QuarterTurn * step);
  return {PositionAnimation::Lerp(drift).X, PositionAnimation::Lerp(step).Y};
}

void FireworkElement::Init(View& view, const SpriteResource& picture, Size size, double angle,
                           std::optional<TimeSpan> tailLength, Color color) {
  NativeSprite::Init(view, picture.CreateNative());
  SetSize(size);
  _direction = {std::cos(angle), std::sin(angle)};
  if (tailLength) {
    const auto node = Make<Engine::Node>("Trail", SceneObject());
    node->SetAnchors(Engine::Anchors{});
    _trail = node->Add<Engine::TrailGraphic>(Engine::TrailStyle{
        .endColor = ToNative(color.Alpha(0)),
        .startWidth = size.Width / 3,
        .lifetime = *tailLength,
    });
  }
  // Must follow the making of the trail, whose style above has no start colour yet; this call
  // fills it in.
  SetColor(color);
}

void FireworkElement::SetColor(Color color) {
  NativeSprite::SetColor(color);
  SetBackColor(color);
  if (!_trail) return;
  Engine::TrailStyle style = _trail->Style();
  style.startColor = ToNative(color);
  _trail->SetStyle(style);
}

void Firework::Init(FireworkDisplay& display, const Design& design) {
  View& view = *display.GetView();
  Sprite::Init(view, display.Spark());
  _display = &display;
  _design = design;
  if (design.HasTail) {
    // Drawn once per rocket, between 0.25 and 1.25 seconds, so that its sparks leave trails of
    // equal length.
    _tailLength = TimeSpan::FromSeconds(ShortestTailSeconds + NumberUtils::Random().NextDouble());
  }

  // Starts at the bottom edge, halfway between the middle of the view and the burst: in a view 800
  // wide with the burst at 200, at 300.
  Place((FallStart().X + view.Width() / 2) / 2, view.Height(), display.FireworkZ());
  SetBackColor(FireColor());
  SetScalePivot(BoundsJustify::MiddleCenter);
  // Shrinks the picture to the size of a spark: a radius of 200 gives 10, so a picture 40 wide is
  // scaled by 0.25. A picture without width would divide by zero.
  if (Width() > 0) SetScale(FireSize().Width / Width());
  SetOpacity(RocketOpacity);
  // A spark that drifts over a button must not take the tap that was meant for it.
  SetIgnoreMouse(true);

  const auto launch = Make<FireworkLaunchAnimation>(*this, FallStart(), LaunchSpeed);
  launch->Completed.Add(this, &Firework::Burst);
  launch->Begin();
}

Size Firework::FireSize() const {
  return Size(_design.Radius * SparkShareOfRadius);
}

Point Firework::FallStart() const {
  return _design.Target - Point(_design.Radius, _design.Radius);
}

void Firework::Animate(StepMethod step, Method completed) {
  const auto animation = Make<StepAnimation>(
      *this, _design.Duration, [this, step](double value) { (this->*step)(value); }, 1, 0);
  animation->Completed.Add(this, completed);
  animation->Begin();
}

void Firework::Burst() {
  _display->PlaySound();
  // The rocket turns invisible but stays, as the parent that holds the sparks.
  SetBackColor(Colors::Transparent);
  // The sparks get their final size from `FireSize()`, and the launch scale of their parent would
  // shrink them again.
  SetScale(1);
  for (int index = 0; index < _design.Sparks; ++index) {
    // Spreads the sparks evenly over the full circle; 16 of them are 22.5 degrees apart.
    const double angle = 2 * std::numbers::pi / _design.Sparks * index;
    _sparks.push_back(Make<FireworkElement>(*Owner(), *_display->Spark(), FireSize(), angle,
                                            _tailLength, FireColor()));
    _sparks.back()->SetParent(this);
  }
  Animate(&Firework::BurstStep, &Firework::OnBurstCompleted);
}

void Firework::BurstStep(double step) {
  // The ring opens fast and slows down, while the sag grows evenly. With a radius of 200, step 0.5
  // gives a spread of 141 and a sag of 50.
  const double spread = std::sin(step * QuarterTurn) * _design.Radius;
  const double sag = _design.Radius * step / 2;
  const Color color = FireColor().Alpha(BurstAlpha(step, _design.FallAfter));
  for (const Ref<FireworkElement>& spark : _sparks) {
    spark->Place(spread * spark->CosX(), sag + spread * spark->SinY());
    spark->SetBackColor(color);
  }
}

void Firework::OnBurstCompleted() {
  if (_design.FallAfter) {
    Animate(&Firework::FallStep, &Firework::Finish);
  } else {
    Finish();
  }
}

void Firework::FallStep(double step) {
  // Sways up to 3 to either side, a little over two full swings in the course of the fall.
  SetLocation(FallStart() + Point(std::sin(step * WobbleRate) * WobbleWidth, step * FallDistance));
  // Starts at the half alpha where the burst left off, so the brightness does not jump, and ends
  // at 0.
  const Color color = FireColor().Alpha(ToInt(FallStartAlpha - step * FallStartAlpha));
  // Fades the trails along with the sparks, which the burst does not do.
  for (const Ref<FireworkElement>& spark : _sparks) spark->SetColor(color);
}

void Firework::Finish() {
  // The display purges this rocket during the call, so nothing may come after it.
  _display->OnFireworkCompleted(this);
}

void Firework::OnDestroy() {
  _sparks.clear();
  _display.Reset();
  Sprite::OnDestroy();
}

}  // namespace Quendry
