#include "controls/exit_button.h"

#include "resources/embedded.h"

namespace Quendry {
namespace {

constexpr ButtonColors IconColors{{193, 39, 45}, {130, 36, 25}, {236, 34, 36}, {216, 155, 151}};

}  // namespace

void ExitButton::Init(View& view) {
  Button::Init(view, Embedded::ExitButton1());
  SetIcon(Ref<SpriteResource>(Embedded::ExitButton2()));
  SetVisualState(ButtonState::Up);
}

void ExitButton::SetVisualState(ButtonState state) {
  Button::SetVisualState(state);
  if (const Ref<NativeSprite> icon = IconSprite()) {
    icon->SetBackColor(ColorForState(IconColors, state));
  }
}

}  // namespace Quendry
