// A view's share of the polled pointer, gestures and the Tab key.

#include <algorithm>

#include "base/numbers.h"
#include "engine/image/texture.h"
#include "frame/window/window.h"
#include "ui/views/tab_stop.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

/// A background pixel takes the pointer from a tenth of full alpha on.
constexpr int OpaqueAlpha = 26;

/// The pixel of a picture, `pixels` long and stretched to `extent`, that lies at `position`.
int StretchedPixel(double position, double extent, int pixels) {
  // The clamp keeps a position on or beyond an edge within the picture, so the result can go
  // straight to GetPixel. At 50 of an extent of 200, a picture 100 pixels long gives pixel 25.
  return std::clamp(ToInt(position * pixels / extent), 0, pixels - 1);
}

/// The same for a picture whose ends keep their size; none between those ends.
std::optional<int> BorderPixel(double position, double extent, int pixels, int leading,
                               int trailing) {
  const double fromEnd = extent - position;
  // The trailing end is measured from the far edge: with an extent of 200, 50 pixels and a
  // trailing end of 10, position 195 is 5 from the end and gives pixel 45. This end is tested
  // first, so it wins where a small extent makes the two ends overlap.
  if (fromEnd < trailing) return std::min(ToInt(pixels - fromEnd), pixels - 1);
  if (position < leading) return ToInt(position);
  return std::nullopt;
}

}  // namespace

void View::OnMouseDown(Point mouse, int clicks) {
  // The child gets the point in its own coordinates. A child that keeps this implementation hands
  // it on to its own children, so a press sinks one level per call.
  if (const auto target = GetMouseHandler(mouse)) {
    target->Handler->OnMouseDown(target->Local, clicks);
  }
}

void View::OnMouseUp(Point mouse) {
  if (const auto target = GetMouseHandler(mouse)) target->Handler->OnMouseUp(target->Local);
}

void View::OnMouseMove(Point mouse) {
  if (const auto target = GetMouseHandler(mouse)) target->Handler->OnMouseMove(target->Local);
}

std::optional<View::MouseHandler> View::GetMouseHandler(Point mouse) const {
  // The first view in reverse child order that is not transparent at the point wins. Elements that
  // are not views are passed over and do not shield the views behind them.
  for (const auto& child : ChildElementsReversed()) {
    const auto view = child.As<View>();
    const Point local = mouse - child->Location();
    if (view && !view->IsPointTransparent(local)) return MouseHandler{view, local};
  }
  return std::nullopt;
}

bool View::IsPointTransparent(Point point) const {
  // A view that is still loading takes no pointer. Nor does a point outside the view reach its
  // children, even where they stick out.
  if (!_isLoaded || !Rect(GetSize()).Contains(point)) return true;
  // A see-through background still takes the point when a child view wants it. This and
  // GetMouseHandler call each other down the tree.
  return IsBackgroundTransparent(point) && !GetMouseHandler(point);
}

bool View::IsBackgroundTransparent(Point point) const {
  const auto image = NativeImage();
  // With no picture to read, the whole area counts as opaque.
  if (!image || !image->GetTexture()) return false;
  const Engine::Texture& picture = *image->GetTexture();
  const Engine::SliceBorders& borders = picture.Borders();

  if (borders.IsEmpty()) {
    const int x = StretchedPixel(point.X, Width(), picture.Width());
    const int y = StretchedPixel(point.Y, Height(), picture.Height());
    return picture.GetPixel(x, y).a < OpaqueAlpha;
  }
  const auto x = BorderPixel(point.X, Width(), picture.Width(), borders.left, borders.right);
  const auto y = BorderPixel(point.Y, Height(), picture.Height(), borders.top, borders.bottom);
  // Between the ends on both axes lies the centre, which counts as opaque without a look at its
  // pixels.
  if (!x && !y) return false;
  // On an edge strip one axis has no pixel of its own, so the first pixel after the leading border
  // stands for the whole stretch: with a left border of 8, column 8 is read.
  return picture.GetPixel(x.value_or(borders.left), y.value_or(borders.top)).a < OpaqueAlpha;
}

bool View::CaptureMouse() {
  const auto window = GetWindow();
  return window && window->CaptureMouse(this);
}

void View::ReleaseMouseCapture() {
  if (const auto window = GetWindow()) window->ReleaseMouseCapture(this);
}

bool View::OnGesture(const std::vector<Point>& gesture) {
  const std::optional<SwipeDirection> direction = RecognizeSwipe(gesture);
  return direction && OnSwipe(*direction);
}

bool View::OnTabFocus(NativeElement& current, bool forward) {
  const auto children = forward ? ChildElements() : ChildElementsReversed();
  const size_t start = std::ranges::find(children, Ref(&current)) - children.begin();
  // An element that is not a direct child moves no focus. An empty list ends here too, which keeps
  // the modulo below from dividing by zero.
  if (start == children.size()) return false;

  // Starting at 1 and stopping short of the size visits each other child once, wraps around, and
  // never comes back to the current one. With four children and a start of 2 the order is 3, 0, 1.
  for (size_t step = 1; step < children.size(); ++step) {
    const auto stop = children[(start + step) % children.size()].As<ITabStop>();
    if (stop && stop->AcceptsTabFocus()) {
      stop->Focus();
      return true;
    }
  }
  return false;
}

}  // namespace Quendry
