/*
 * Lays out a button as an icon at a fixed place with a caption in its lower part.
 */
#include "app/shell/screens/big_button.h"

#include "app/shell/assets/vesk_resources.h"

namespace Vesk {
namespace {

constexpr Rect IconBounds{23, 15, 120, 120};
constexpr Color CaptionColor{254, 246, 221};
/// In fractions of the button's height.
constexpr double CaptionTop = 0.68;
constexpr double CaptionHeight = 0.31;

}  // namespace

void BigButton::Init(View& owner, const Ref<SpriteResource>& icon,
                     const Ref<TextResource>& caption) {
  Button::Init(owner, VeskResources::Buttons::Big());
  SetIcon(icon, IconBounds);

  const auto label = Make<Caption>(caption, VeskResources::Fonts::Button2(), CaptionColor);
  // Needs the height that Button::Init has set up. On a button 200 high, the caption runs from 136
  // to 198.
  label->SetBounds({0, CaptionTop * Height(), Width(), CaptionHeight * Height()});
  SetCaption(label);
}

}  // namespace Vesk
