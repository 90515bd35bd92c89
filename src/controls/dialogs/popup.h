#pragma once

#include "ui/views/view.h"

namespace Quendry {

class DialogResource;

/// A top-level view in a frame.
class Popup : public View {
 public:
  /// The client area is the view less the frame's padding.
  void Init(Window& window, const Rect& bounds, const Ref<DialogResource>& frame, Color backColor,
            Color clientColor, Color defaultFontColor);
  /// In the plain pop-up frame, whose shadow reaches a little beyond the given client size.
  void Init(Window& window, double x, double y, double width, double height);

  const Rect& ClickBounds() const { return _clickBounds; }
  void SetClickBounds(const Rect& bounds) { _clickBounds = bounds; }
  /// Tints the client picture; logged when the frame has none.
  void SetClientFill(Color color);

 private:
  Rect _clickBounds;
  Weak<Engine::ImageGraphic> _client;
};

}  // namespace Quendry
