/*
 * Gives a button the shared small background and fits its icon into a 60 by 60 box.
 */
#include "app/shell/screens/small_button.h"

#include "app/shell/assets/vesk_resources.h"

namespace Vesk {

void SmallButton::Init(View& owner, const Ref<SpriteResource>& icon) {
  Button::Init(owner, VeskResources::Buttons::Small());
  SetIcon(icon, Rect(17, 16, 60, 60));
}

}  // namespace Vesk
