/*
 * Compares each frame's pointer state with what earlier frames left behind and sends the resulting
 * events to nodes. One event object is updated in place, so a press's position and click count are
 * still there for the drag and release that follow. Press picks the pressed node and the drag
 * target, and Drag and Release keep to them wherever the pointer goes. Nodes are held weakly, so
 * one destroyed in between gets no further events.
 */
#include "engine/input/pointer_router.h"

#include "engine/input/input.h"
#include "engine/input/roles.h"
#include "engine/input/selection.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

constexpr double DragThresholdPixels = 10;
constexpr TimeSpan MultiClickInterval = TimeSpan::FromMilliseconds(300);

Ref<Node> NearestSelectable(Ref<Node> node) {
  while (node && !node->Selectable()) node = node->Parent();
  return node;
}

}  // namespace

void PointerRouter::Dispatch(TimeSpan now) {
  const Input& input = _scene.GetInput();
  // Needs the previous frame's screen position, which the next line overwrites. A move of 30
  // pixels at 2 pixels per unit gives 15.
  _event.delta = (input.PointerPosition() - _event.screenPosition) / _scene.PixelsPerUnit();
  _event.screenPosition = input.PointerPosition();
  _event.position = _scene.ScreenToScene(input.PointerPosition());
  _event.wheel = input.Wheel();

  const Ref<Node> hit = input.IsPointerPresent() ? _scene.HitTest(_event.position) : Ref<Node>();
  Hover(hit);
  if (input.PointerWentDown()) Press(hit, now);
  if (_event.delta != Vector2{}) Drag();
  if (input.PointerWentUp()) Release(hit);
  if (_event.wheel != Vector2{}) {
    Send(NearestInRole<IWheelHandler>(hit), &IWheelHandler::OnWheel, _event);
  }
}

void PointerRouter::Hover(const Ref<Node>& hit) {
  const Ref<Node> previous = _hovered.Live();
  const Ref<Node> hovered = NearestInRole<IHoverHandler>(hit);
  if (hovered == previous) return;
  _hovered = hovered;
  Send(previous, &IHoverHandler::OnPointerExit, _event);
  Send(hovered, &IHoverHandler::OnPointerEnter, _event);
}

void PointerRouter::Press(const Ref<Node>& hit, TimeSpan now) {
  const Ref<Node> pressed = NearestInRole<IPressHandler>(hit);
  // Each press is timed from the one before, not from the first: presses on one node at 0, 200 and
  // 450 ms count 1, 2 and 3. A press on no node starts again at 1.
  const bool repeated =
      pressed && pressed == _pressed.Live() && now - _pressTime < MultiClickInterval;
  _event.clickCount = repeated ? _event.clickCount + 1 : 1;
  _event.pressPosition = _event.position;
  // Also keeps Dispatch from calling Drag in this frame, so the movement that led to the press is
  // not taken for a drag.
  _event.delta = {};
  _event.dragging = false;
  _pressScreenPosition = _event.screenPosition;
  _pressTime = now;
  _pressed = pressed;
  // Looked up apart from the pressed node, so a button inside a draggable list can take the press
  // while the list takes the drag.
  _dragTarget = NearestInRole<IDragHandler>(hit);

  _scene.GetSelection().Select(NearestSelectable(hit));
  Send(pressed, &IPressHandler::OnPointerDown, _event);
}

void PointerRouter::Drag() {
  const Ref<Node> target = _dragTarget.Live();
  if (!target) return;
  if (!_event.dragging) {
    // Measured from the press rather than per frame, so slow movement adds up. An offset of (6, 8)
    // has length 10 and begins the drag.
    if ((_event.screenPosition - _pressScreenPosition).Length() < DragThresholdPixels) return;
    _event.dragging = true;
    Send(target, &IDragHandler::OnBeginDrag, _event);
  }
  Send(target, &IDragHandler::OnDrag, _event);
}

void PointerRouter::Release(const Ref<Node>& hit) {
  const Ref<Node> pressed = _pressed.Live();
  _event.overPressed = pressed && NearestInRole<IPressHandler>(hit) == pressed;
  Send(pressed, &IPressHandler::OnPointerUp, _event);
  // The target is looked up after OnPointerUp has run, so one that the handler destroyed is
  // skipped.
  if (_event.dragging) Send(_dragTarget.Live(), &IDragHandler::OnEndDrag, _event);
  _event.dragging = false;
  _event.overPressed = false;
  _dragTarget = {};
}

}  // namespace Engine
