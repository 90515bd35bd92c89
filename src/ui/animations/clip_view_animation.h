#pragma once

#include "ui/animations/animations.h"

namespace Quendry {

class View;

/// Shows a view through a window that moves and grows while the view's content stays where it is.
/// The rectangles are in the view's own coordinates.
///
/// From its making until it stops, the view sits inside a clipping view that stands in its place.
class ClipViewAnimation : public RectAnimation {
 public:
  void Init(View& view, TimeSpan duration, const Rect& to, const Rect& from);
  /// Puts the view back.
  void Stop() override;

 protected:
  void Step(NativeElement& owner, double step) override;

 private:
  Weak<View> _clip;
  Point _viewLocation;
};

}  // namespace Quendry
