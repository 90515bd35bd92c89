/*
 * Builds the picture of a user as one element inside a given view, either a framed avatar portrait
 * or a sprite of the icon.
 */
#include "userdialogs/options/user_picture.h"

#include "frame/window/window.h"
#include "ui/views/view.h"
#include "users/avatar/avatar.h"
#include "users/user_icon.h"

namespace Quendry {
namespace {

constexpr double HeadZoom = 1.1;
constexpr Point FigureLocation{-7, -20};

Ref<View> MakePortrait(View& view, const Ref<UserIcon>& user) {
  const auto frame = Make<View>(view, Rect(Size(UserPictureSize)));
  const auto figure = Make<Avatar>(*frame, user, /*canBlink=*/false);
  // Seated, the head would lie below the frame. This figure is never saved.
  figure->SetWheelchair(false);
  // For a figure 300 wide the factor is 135 / 300 * 1.1 = 0.495, a tenth more than would just fill
  // the frame's width.
  figure->SetScale(UserPictureSize / figure->Width() * HeadZoom);
  figure->Place(FigureLocation.X, FigureLocation.Y, 1);
  return frame;
}

}  // namespace

Ref<NativeElement> ShowUserPicture(View& view, const Ref<UserIcon>& user, Point location, int z) {
  Ref<NativeElement> picture;
  // Avatars take precedence, so here even a user without an icon gets a portrait.
  if (user && view.GetWindow()->UseAvatars()) {
    picture = MakePortrait(view, user);
  } else if (user && user->Icon()) {
    picture = user->CreateSprite(&view, UserPictureSize, UserPictureSize);
  }
  if (picture) picture->Place(location.X, location.Y, z);
  return picture;
}

}  // namespace Quendry
