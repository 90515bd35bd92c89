#include <algorithm>

#include "resources/embedded.h"
#include "ui/elements/placement_utils.h"
#include "ui/views/view.h"
#include "ui/widgets/highlight_box.h"
#include "users/avatar/avatar.h"
#include "users/user_icon.h"

namespace Quendry {
namespace {

Ref<Sprite> ShrunkPicture(View& view, const Ref<SpriteResource>& picture, Size box) {
  const auto sprite = Make<Sprite>(view, picture);
  const Size size = sprite->GetSize();
  const double scale = std::min(RectUtils::ScaleToFit(size.Width, box.Width),
                                RectUtils::ScaleToFit(size.Height, box.Height));
  sprite->SetSize({size.Width * scale, size.Height * scale});
  return sprite;
}

/// The figure is as wide as the canvas, and a view of its own cuts off all below the head.
void AddPortrait(View& view, const Ref<CanvasSprite>& canvas, const Ref<UserIcon>& user) {
  const Size size = canvas->GetSize();
  const auto portrait = Make<View>(view, Rect(size));
  portrait->SetBackColor(Colors::White);
  portrait->SetParent(canvas);
  const auto figure = Make<Avatar>(*portrait, user, false);
  figure->Place(0, 0, 1);
  figure->SetScale(size.Width / figure->Width());
  Make<HighlightBox>(*portrait, size.Width, size.Height, 1, HighlightBoxStyle::Border)
      ->Place(0, 0, 2);
  canvas->GetCanvas()->AddBorder(std::max(1.0, size.Width / 60), Colors::Black);
}

}  // namespace

bool UserIcon::HasAvatar(const Ref<View>& /*view*/) {
  return Avatar::FileExists(this);
}

Ref<NativeSprite> UserIcon::CreateSprite(const Ref<View>& view, int width, int height) {
  if (_icon) return ShrunkPicture(*view, _icon, Size(width, height));
  const auto canvas = Make<CanvasSprite>(*view, Size(width, height));
  canvas->SetHighlightInfo(Embedded::HighlightRect());
  if (HasAvatar(view)) AddPortrait(*view, canvas, this);
  return canvas;
}

}  // namespace Quendry
