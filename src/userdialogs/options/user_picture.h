#pragma once

#include "ui/elements/native_element.h"
#include "ui/values/geometry.h"

namespace Quendry {

class UserIcon;

/// The side of the square in which the teacher's dialogs show a user.
inline constexpr int UserPictureSize = 135;

/// Shows the head of the user's avatar or, in a program without avatars, the user's icon. Empty for
/// the guest and for a user without an icon. It changes nothing that is stored.
Ref<NativeElement> ShowUserPicture(View& view, const Ref<UserIcon>& user, Point location, int z);

}  // namespace Quendry
