#pragma once

#include "controls/button.h"

namespace Vesk {

/// The small square button of the page arrows.
class SmallButton : public Button {
 public:
  void Init(View& owner, const Ref<SpriteResource>& icon);
};

}  // namespace Vesk
