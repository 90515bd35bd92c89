#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/animations/animation.h"
#include "ui/values/geometry.h"

// The kinds of animation. Each takes its target before its start value, and without a start value
// starts from what the element shows when the animation is made.

namespace Engine {
class Node;
}

namespace Quendry {

/// Animates one number.
class DoubleAnimation : public Animation {
 public:
  void Init(NativeElement& owner, TimeSpan duration, double to, double from);

  double To() const { return _to; }
  void SetTo(double to) { _to = to; }
  double From() const { return _from; }
  void SetFrom(double from) { _from = from; }
  /// Sets new ends without beginning again; `from` defaults to the value shown now.
  void Reset(double to, std::optional<double> from = {});
  void Reset(TimeSpan duration, double to, std::optional<double> from = {});
  double Lerp(double step) const { return _from + (_to - _from) * step; }

 private:
  double _to = 0;
  double _from = 0;
};

enum class ScaleType { ScaleX, ScaleY, ScaleXy };

class ScaleAnimation : public DoubleAnimation {
 public:
  /// Both axes.
  void Init(NativeElement& element, TimeSpan duration, double to, std::optional<double> from = {});
  void Init(NativeElement& element, ScaleType type, TimeSpan duration, double to,
            std::optional<double> from = {});

  ScaleType Type() const { return _type; }
  void SetType(ScaleType type) { _type = type; }

 protected:
  void Step(NativeElement& owner, double step) override;

 private:
  ScaleType _type = ScaleType::ScaleXy;
};

class SpriteOpacityAnimation : public DoubleAnimation {
 public:
  void Init(NativeElement& element, TimeSpan duration, double to, std::optional<double> from = {});

 protected:
  void Step(NativeElement& owner, double step) override;
};

/// In degrees, clockwise. Clips are upright, so a view and its child views do not clip from the
/// making of the animation until it stops.
class RotationAnimation : public DoubleAnimation {
 public:
  void Init(NativeElement& element, TimeSpan duration, double to, std::optional<double> from = {});
  void Stop() override;

 protected:
  void Step(NativeElement& owner, double step) override;

 private:
  void RemoveClipping(const NativeElement& element);

  std::vector<Weak<Engine::Node>> _clips;
};

using StepFunction = std::function<void(double value)>;

/// Hands each value to a function. That is called only while the owner lives, so it may capture
/// the owner, or an ancestor of it, as a plain pointer.
class StepAnimation : public DoubleAnimation {
 public:
  void Init(NativeElement& owner, TimeSpan duration, StepFunction function, double to, double from);

 protected:
  void Step(NativeElement& owner, double step) override;

 private:
  StepFunction _function;
};

/// Animates a point, by default from the owner's location.
class PointAnimation : public Animation {
 public:
  void Init(NativeElement& owner, TimeSpan duration, Point to, std::optional<Point> from = {});

  Point To() const { return _to; }
  void SetTo(Point to) { _to = to; }
  Point From() const { return _from; }
  void SetFrom(Point from) { _from = from; }
  virtual Point Lerp(double step) const { return Point::Lerp(_from, _to, step); }

 private:
  Point _to;
  Point _from;
};

class PositionAnimation : public PointAnimation {
 protected:
  void Step(NativeElement& owner, double step) override;
};

/// Lifts an element off the top of its parent, swaying to either side, and then purges it.
class FloatUp : public PositionAnimation {
 public:
  void Init(NativeElement& sprite, TimeSpan duration, double sway);
  Point Lerp(double step) const override;

 private:
  void PurgeOwner();

  double _sway = 0;
};

/// Animates a rectangle.
class RectAnimation : public Animation {
 public:
  void Init(NativeElement& owner, TimeSpan duration, const Rect& to, const Rect& from);

  const Rect& To() const { return _to; }
  void SetTo(const Rect& to) { _to = to; }
  const Rect& From() const { return _from; }
  void SetFrom(const Rect& from) { _from = from; }
  Rect Lerp(double step) const;

 private:
  Rect _to;
  Rect _from;
};

}  // namespace Quendry
