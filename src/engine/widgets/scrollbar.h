#pragma once

#include "base/event.h"
#include "engine/graphics/image_graphic.h"
#include "engine/input/pointer_events.h"

namespace Engine {

/// A track with a handle that can be dragged. A press beside the handle moves it by one page.
class Scrollbar final : public Component, public IPressHandler, public IDragHandler {
 public:
  /// Makes one on a new child of `parent`.
  static Ref<Scrollbar> Create(const Ref<Node>& parent, Axis axis);

  ImageGraphic& Track() const { return *_track; }
  ImageGraphic& Handle() const { return *_handle; }
  /// How much smaller than its share of the track the handle is, in width and in height.
  void SetHandlePadding(double padding);

  /// `position` runs from 0 at the left or top to 1; `share` is the visible part of the content.
  void Show(double position, double share);
  /// The position that the user asks for.
  Event<double> Moved;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override {}
  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override {}
  void OnSizeChanged() override { PlaceHandle(); }

 private:
  double HandleLength() const;
  /// How far the handle can move.
  double Travel() const;
  double AlongTrack(Vector2 scenePoint) const;
  void PlaceHandle();

  Ref<ImageGraphic> _track;
  Ref<ImageGraphic> _handle;
  Axis _axis = Axis::Vertical;
  double _position = 0;
  double _share = 1;
  double _handlePadding = 0;
  /// Where the pointer holds the handle, from the handle's start.
  double _grip = 0;
};

}  // namespace Engine
