#pragma once

#include "controls/button.h"

namespace Vesk {

/// An activity's button on the title page: a large symbol over a caption.
class BigButton : public Button {
 public:
  void Init(View& owner, const Ref<SpriteResource>& icon, const Ref<TextResource>& caption);
};

}  // namespace Vesk
