#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/trail_graphic.h"
#include "ui/animations/animations.h"
#include "ui/elements/sprite.h"

namespace Quendry {

class FireworkDisplay;

/// Rises steadily while it drifts sideways ever faster.
class FireworkLaunchAnimation : public PositionAnimation {
 public:
  void Init(NativeElement& rocket, Point target, double speed);
  Point Lerp(double step) const override;
};

/// One spark of a burst.
class FireworkElement : public NativeSprite {
 public:
  /// `angle` is its direction in radians. With a `tailLength` it leaves a trail that lasts so long.
  void Init(View& view, const SpriteResource& picture, Size size, double angle,
            std::optional<TimeSpan> tailLength, Color color);

  double CosX() const { return _direction.X; }
  double SinY() const { return _direction.Y; }
  /// Colours the spark and the start of its trail; `SetBackColor` leaves the trail alone.
  void SetColor(Color color) override;

 private:
  Point _direction;
  Ref<Engine::TrailGraphic> _trail;
};

/// One rocket: it rises, bursts into a ring of sparks, may fall, and then tells its display.
class Firework : public Sprite {
 public:
  struct Design {
    /// The burst's centre lies one radius to the left of and above this.
    Point Target;
    int Sparks = 0;
    double Radius = 0;
    Color FireColor;
    /// Of the burst, and again of the fall.
    TimeSpan Duration;
    bool FallAfter = false;
    bool HasTail = false;
  };

  void Init(FireworkDisplay& display, const Design& design);

  Color FireColor() const { return _design.FireColor; }
  /// Of the rocket and of each spark.
  Size FireSize() const;
  bool HasTail() const { return _design.HasTail; }
  /// None without a tail.
  std::optional<TimeSpan> TailLength() const { return _tailLength; }

  void OnDestroy() override;

 private:
  using StepMethod = void (Firework::*)(double step);
  using Method = void (Firework::*)();

  Point FallStart() const;
  void Animate(StepMethod step, Method completed);
  void Burst();
  void BurstStep(double step);
  void OnBurstCompleted();
  void FallStep(double step);
  void Finish();

  Ref<FireworkDisplay> _display;
  Design _design;
  std::optional<TimeSpan> _tailLength;
  std::vector<Ref<FireworkElement>> _sparks;
};

}  // namespace Quendry
