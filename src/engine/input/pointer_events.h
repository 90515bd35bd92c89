#pragma once

#include "engine/geometry.h"

namespace Engine {

struct PointerEvent {
  /// In scene coordinates.
  Vector2 position;
  /// In screen pixels.
  Vector2 screenPosition;
  /// Where the latest press began, in scene coordinates.
  Vector2 pressPosition;
  /// The movement since the previous frame, in layout units.
  Vector2 delta;
  /// See `Input::Wheel`.
  Vector2 wheel;
  /// Rises with each press on one node within 0.3 s of the one before.
  int clickCount = 0;
  /// Whether the latest press has become a drag that some node took.
  bool dragging = false;
  /// For a release: whether the pointer is still over the pressed node.
  bool overPressed = false;
};

// The roles below are played by components. An event goes to the nearest node, from the hit one
// upward, that has a running component in its role, and there to all such components.

class IPressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  /// Goes to the pressed node wherever the pointer is released, and before `OnEndDrag`.
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~IPressHandler() = default;
};

class IHoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
  virtual void OnPointerExit(const PointerEvent& event) = 0;

 protected:
  ~IHoverHandler() = default;
};

class IDragHandler {
 public:
  /// The held pointer has moved 10 pixels from the press. `OnDrag` follows in the same frame.
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) = 0;

 protected:
  ~IDragHandler() = default;
};

class IWheelHandler {
 public:
  virtual void OnWheel(const PointerEvent& event) = 0;

 protected:
  ~IWheelHandler() = default;
};

}  // namespace Engine
