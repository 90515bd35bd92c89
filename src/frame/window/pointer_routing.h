#pragma once

#include <optional>
#include <vector>

#include "base/object.h"
#include "ui/values/geometry.h"

namespace Quendry {

class NativeElement;
class View;
class ViewStack;

/// Hands the polled pointer to the top-most view that is not transparent under it, or to the holder
/// of the capture, and collects each stroke as a gesture. Points are window coordinates.
class PointerRouting {
 public:
  explicit PointerRouting(const ViewStack& views) : _views(views) {}

  void OnMouseDown(Point mouse);
  void OnMouseMove(Point mouse);
  /// A view that takes the stroke as a gesture keeps the release from being delivered.
  void OnMouseUp(Point mouse);

  bool CaptureMouse(const Ref<NativeElement>& element);
  void ReleaseMouseCapture(const Ref<NativeElement>& element);
  Ref<NativeElement> CapturedMouse() const;

 private:
  struct MouseHandler {
    Ref<NativeElement> element;
    Point local;
  };

  std::optional<MouseHandler> GetMouseHandler(Point mouse) const;
  void AddToMouseGesture(const Ref<NativeElement>& handler, Point mouse);

  const ViewStack& _views;
  Weak<NativeElement> _captureMouse;
  /// The innermost view that holds the whole stroke so far; empty when there is no gesture.
  Weak<View> _gestureView;
  std::vector<Point> _mouseGesture;
};

}  // namespace Quendry
