#pragma once

#include "base/object.h"
#include "base/time_span.h"
#include "engine/input/pointer_events.h"

namespace Engine {

class Node;
class Scene;

/// Turns each frame's pointer state into events on nodes: exit, enter, down, drag, up, end-drag and
/// wheel, in this order.
class PointerRouter {
 public:
  explicit PointerRouter(Scene& scene) : _scene(scene) {}

  void Dispatch(TimeSpan now);

 private:
  void Hover(const Ref<Node>& hit);
  void Press(const Ref<Node>& hit, TimeSpan now);
  void Drag();
  void Release(const Ref<Node>& hit);

  Scene& _scene;
  /// Carries the latest press from frame to frame.
  PointerEvent _event;
  Weak<Node> _hovered;
  /// Kept after the release, to count clicks.
  Weak<Node> _pressed;
  Weak<Node> _dragTarget;
  Vector2 _pressScreenPosition;
  TimeSpan _pressTime;
};

}  // namespace Engine
