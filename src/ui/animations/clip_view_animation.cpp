/*
 * Moves a view into a temporary clipping view and animates that view's bounds. Init makes the clip
 * in the view's container and shows the first rectangle at once, before Begin. Each Step moves the
 * clip and shifts the view the opposite way. Stop returns the view to the container at its old
 * location and purges the clip.
 */
#include "ui/animations/clip_view_animation.h"

#include <utility>

#include "frame/window/window.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

/// Holds one view, and goes when that view has gone.
class ClipView : public View {
 public:
  void Init(IViewContainer& container, View& content) {
    View::Init(container, content.Bounds());
    SetBackColor(Colors::Transparent);
    SetZ(content.Z());
    SetIsLoaded(true);
    AddView(content);
  }

  void LateUpdate() override {
    if (!Destroyed() && GetViews().empty()) Purge();
    View::LateUpdate();
  }
};

Ref<IViewContainer> ContainerFor(const View& view) {
  if (const auto owner = view.Owner()) return owner;
  return view.GetWindow();
}

}  // namespace

void ClipViewAnimation::Init(View& view, TimeSpan duration, const Rect& to, const Rect& from) {
  RectAnimation::Init(view, duration, to, from);
  _viewLocation = view.Location();
  _clip = Make<ClipView>(*ContainerFor(view), view);
  Step(view, 0);
}

void ClipViewAnimation::Step(NativeElement& owner, double step) {
  const auto clip = _clip.Live();
  if (!clip) return;
  const Rect shown = Lerp(step);
  // For a view at (100, 50) and a rectangle starting at (10, 0), the clip goes to (110, 50) and
  // the view to (-10, 0) inside it, so its content stays at (100, 50).
  clip->SetBounds(shown.OffsetRect(_viewLocation.X, _viewLocation.Y));
  owner.Place(-shown.X, -shown.Y);
}

void ClipViewAnimation::Stop() {
  // The base class leaves the owner, which may hold the last handle, and members are still used
  // after that.
  const Ref self(this);
  RectAnimation::Stop();
  const auto clip = std::exchange(_clip, {}).Live();
  if (!clip) return;

  for (const auto& view : clip->GetViews()) {
    ContainerFor(*clip)->AddView(*view);
    view->Place(_viewLocation.X, _viewLocation.Y, clip->Z());
  }
  clip->Purge();
}

}  // namespace Quendry
