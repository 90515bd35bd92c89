/*
 * `GetMouseHandler` resolves each pointer event to one element and a point local to it. A press
 * starts a stroke, and moves and the release add points while narrowing the view that contains
 * them all. The release offers the stroke to that view and its owners before it is delivered as an
 * ordinary release. Capture and gesture view are held weakly, so neither keeps an element alive.
 */
#include "frame/window/pointer_routing.h"

#include <utility>

#include "frame/window/view_stack.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

// An element that is not itself a view is represented by the view that owns it.
Ref<View> ViewOf(const Ref<NativeElement>& element) {
  const Ref<View> view = element.As<View>();
  return view ? view : element->Owner();
}

// Walks outwards from `first`, so the innermost shared view is found. An empty argument gives an
// empty result.
Ref<View> FindCommonAncestor(const Ref<View>& first, const Ref<View>& second) {
  for (Ref<View> a = first; a; a = a->Owner()) {
    for (Ref<View> b = second; b; b = b->Owner()) {
      if (a == b) return a;
    }
  }
  return nullptr;
}

}  // namespace

void PointerRouting::OnMouseDown(Point mouse) {
  const std::optional<MouseHandler> handler = GetMouseHandler(mouse);
  _gestureView = handler ? ViewOf(handler->element) : nullptr;
  _mouseGesture = {mouse};
  const Ref<View> keyboard = _views.Keyboard();
  const bool onKeyboard = handler && keyboard == handler->element;
  // The keyboard hears of a press elsewhere even when no view takes that press, and before the
  // press is delivered.
  if (keyboard && !onKeyboard) keyboard->OnPressElsewhere(mouse);
  if (handler) handler->element->OnMouseDown(handler->local, 1);
}

void PointerRouting::OnMouseMove(Point mouse) {
  const std::optional<MouseHandler> handler = GetMouseHandler(mouse);
  if (!handler) return;
  AddToMouseGesture(handler->element, mouse);
  handler->element->OnMouseMove(handler->local);
}

void PointerRouting::OnMouseUp(Point mouse) {
  const std::optional<MouseHandler> handler = GetMouseHandler(mouse);
  if (handler) AddToMouseGesture(handler->element, mouse);
  // Both are emptied before any return or callback, so a stroke cannot run on into the next one.
  const Ref<View> gestureView = std::exchange(_gestureView, {}).Live();
  const std::vector<Point> gesture = std::exchange(_mouseGesture, {});
  if (!handler) return;
  for (Ref<View> view = gestureView; view; view = view->Owner()) {
    if (view->OnGesture(gesture)) return;
  }
  handler->element->OnMouseUp(handler->local);
}

std::optional<PointerRouting::MouseHandler> PointerRouting::GetMouseHandler(Point mouse) const {
  // The holder is chosen without a hit test, so it also receives points outside its own area.
  if (const Ref<NativeElement> holder = CapturedMouse()) {
    return MouseHandler{holder, mouse - holder->AbsoluteLocation()};
  }
  for (const Ref<View>& view : _views.Reversed()) {
    const Point local = mouse - view->AbsoluteLocation();
    if (!view->IsPointTransparent(local)) return MouseHandler{view, local};
    // The modal block covers everything below a dialog.
    if (view->IsModal()) break;
  }
  return std::nullopt;
}

void PointerRouting::AddToMouseGesture(const Ref<NativeElement>& handler, Point mouse) {
  // A stroke from one view onto its sibling narrows to their common owner. Once nothing is shared,
  // the result stays empty until the next press, and no more points are collected.
  _gestureView = FindCommonAncestor(_gestureView.Live(), ViewOf(handler));
  if (!_gestureView.Expired()) _mouseGesture.push_back(mouse);
}

bool PointerRouting::CaptureMouse(const Ref<NativeElement>& element) {
  // A holder that no longer lives counts as none, so its capture does not block others. Asking
  // again as the current holder succeeds.
  if (!CapturedMouse()) _captureMouse = element;
  return _captureMouse == element;
}

void PointerRouting::ReleaseMouseCapture(const Ref<NativeElement>& element) {
  if (_captureMouse == element) _captureMouse.Reset();
}

Ref<NativeElement> PointerRouting::CapturedMouse() const {
  return _captureMouse.Live();
}

}  // namespace Quendry
