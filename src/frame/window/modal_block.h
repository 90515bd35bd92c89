#pragma once

#include "ui/elements/native_element.h"

namespace Quendry {

/// The sheet that the window lays under the top modal dialog, to dim what lies below and keep the
/// pointer from it. It covers the whole screen and is hidden at first.
class ModalBlock : public NativeElement {
 public:
  void Init(Window& window);

  Ref<View> Owner() const override { return nullptr; }
};

}  // namespace Quendry
