/*
 * Gives each kind of animation its two ends and its way of showing a step. Init passes the owner
 * and duration to the base class and, where the start value may be left out, reads it from the
 * element at that moment. While the animation runs, Step blends the ends with Lerp and sets the
 * result on the element or hands it to a function. Rectangles only get their blending here, and
 * their subclasses do the showing.
 */
#include "ui/animations/animations.h"

#include <cmath>

#include "engine/scene/node.h"
#include "ui/views/view.h"

namespace Quendry {

void DoubleAnimation::Init(NativeElement& owner, TimeSpan duration, double to, double from) {
  Animation::Init(owner, duration);
  Reset(to, from);
}

void DoubleAnimation::Reset(double to, std::optional<double> from) {
  // Has to come before `_to` changes, because Lerp still needs the old ends: at step 0.4 of a move
  // from 0 to 10, the new start is 4.
  _from = from.value_or(Lerp(CurrentStep()));
  _to = to;
}

void DoubleAnimation::Reset(TimeSpan duration, double to, std::optional<double> from) {
  SetDuration(duration);
  Reset(to, from);
}

void ScaleAnimation::Init(NativeElement& element, TimeSpan duration, double to,
                          std::optional<double> from) {
  Init(element, ScaleType::ScaleXy, duration, to, from);
}

void ScaleAnimation::Init(NativeElement& element, ScaleType type, TimeSpan duration, double to,
                          std::optional<double> from) {
  // One number drives both axes in ScaleXy, so there the start is taken from ScaleX alone.
  const double current = type == ScaleType::ScaleY ? element.ScaleY() : element.ScaleX();
  DoubleAnimation::Init(element, duration, to, from.value_or(current));
  _type = type;
}

void ScaleAnimation::Step(NativeElement& owner, double step) {
  if (_type == ScaleType::ScaleX) {
    owner.SetScaleX(Lerp(step));
  } else if (_type == ScaleType::ScaleY) {
    owner.SetScaleY(Lerp(step));
  } else {
    owner.SetScale(Lerp(step));
  }
}

void SpriteOpacityAnimation::Init(NativeElement& element, TimeSpan duration, double to,
                                  std::optional<double> from) {
  DoubleAnimation::Init(element, duration, to, from.value_or(element.Opacity()));
}

void SpriteOpacityAnimation::Step(NativeElement& owner, double step) {
  owner.SetOpacity(Lerp(step));
}

void RotationAnimation::Init(NativeElement& element, TimeSpan duration, double to,
                             std::optional<double> from) {
  DoubleAnimation::Init(element, duration, to, from.value_or(element.Rotate()));
  RemoveClipping(element);
}

void RotationAnimation::RemoveClipping(const NativeElement& element) {
  const auto* view = dynamic_cast<const View*>(&element);
  if (!view) return;
  // Only nodes that were clipping are remembered, so Stop does not switch clipping on where it was
  // off before.
  if (const auto& node = view->SceneObject(); node->ClipsChildren()) {
    node->SetClipsChildren(false);
    _clips.push_back(node);
  }
  // Goes down through the whole tree of views and turns back at elements that are not views.
  for (const auto& child : view->ChildElements()) RemoveClipping(*child);
}

void RotationAnimation::Stop() {
  for (const auto& clip : _clips) {
    // A child view may have been purged during the rotation, so its node may be gone.
    if (const auto node = clip.Live()) node->SetClipsChildren(true);
  }
  // Comes last, because the base class leaves the owner, which may hold the only handle to this
  // animation.
  DoubleAnimation::Stop();
}

void RotationAnimation::Step(NativeElement& owner, double step) {
  owner.SetRotate(Lerp(step));
}

void StepAnimation::Init(NativeElement& owner, TimeSpan duration, StepFunction function, double to,
                         double from) {
  DoubleAnimation::Init(owner, duration, to, from);
  _function = std::move(function);
}

void StepAnimation::Step(NativeElement&, double step) {
  _function(Lerp(step));
}

void PointAnimation::Init(NativeElement& owner, TimeSpan duration, Point to,
                          std::optional<Point> from) {
  Animation::Init(owner, duration);
  _to = to;
  _from = from.value_or(owner.Location());
}

void PositionAnimation::Step(NativeElement& owner, double step) {
  owner.SetLocation(Lerp(step));
}

void FloatUp::Init(NativeElement& sprite, TimeSpan duration, double sway) {
  // The target is one full height above the parent's top edge: a sprite 50 high at (40, 300) goes
  // to (40, -50).
  PositionAnimation::Init(sprite, duration, Point(sprite.X(), -sprite.Height()));
  _sway = sway;
  // Stop does not raise Completed, so an element stopped halfway is not purged.
  Completed.Add(this, &FloatUp::PurgeOwner);
}

// PositionAnimation::Step calls this override, which is how the sway reaches the element.
Point FloatUp::Lerp(double step) const {
  constexpr double RisePerRadian = 50;
  const Point straight = PositionAnimation::Lerp(step);
  const double risen = From().Y - straight.Y;
  // The sway depends on the height risen, not on time, and is 0 at the start, so the element does
  // not jump. With a sway of 10 it is 10 to the left after rising about 79, and back in line after
  // about 157.
  return {straight.X - std::sin(risen / RisePerRadian) * _sway, straight.Y};
}

void FloatUp::PurgeOwner() {
  if (const auto owner = Owner()) owner->Purge();
}

void RectAnimation::Init(NativeElement& owner, TimeSpan duration, const Rect& to,
                         const Rect& from) {
  Animation::Init(owner, duration);
  _to = to;
  _from = from;
}

Rect RectAnimation::Lerp(double step) const {
  // Blending corners instead of sizes keeps an edge still when both rectangles share it.
  return {Point::Lerp(_from.TopLeft(), _to.TopLeft(), step),
          Point::Lerp(_from.BottomRight(), _to.BottomRight(), step)};
}

}  // namespace Quendry
