/*
 * Ties a stored colour to the pictures it tints. Init and ReattachPrefLayers look the layers up by
 * id and keep weak references; SetValue stores a colour, then repaints them. The eye variant
 * watches no layers and hands its colour to the eye setting instead.
 */
#include "users/avatar/avatar_color_preference.h"

#include "users/avatar/avatar.h"
#include "users/avatar/avatar_colors.h"

namespace Quendry {

void AvatarColorPreference::Init(Avatar& avatar, std::string prefKey,
                                 std::vector<AvatarLayer::Ids> svgIds, Color defaultColor) {
  // The base comes first, since ReattachPrefLayers ends by painting with Value().
  ColorPreference::Init(*avatar.GetPreferences(), std::move(prefKey), defaultColor);
  _avatar = &avatar;
  _svgIds = std::move(svgIds);
  _defaultColor = defaultColor;
  ReattachPrefLayers();
}

void AvatarColorPreference::ApplyColor(NativeSprite& sprite, Color fill) {
  sprite.SetBackColor(fill);
}

void AvatarColorPreference::SetValue(Color value) {
  ColorPreference::SetValue(value);
  UpdateColors();
}

void AvatarColorPreference::ReattachPrefLayers() {
  _layers.clear();
  for (const AvatarLayer::Ids id : _svgIds) _layers.emplace_back(_avatar->GetLayerSprite(id));
  UpdateColors();
}

void AvatarColorPreference::UpdateColors() {
  for (const Weak<NativeSprite>& layer : _layers) {
    // A layer that has gone is skipped; a replacement picture is found only by ReattachPrefLayers.
    if (const Ref<NativeSprite> picture = layer.Live()) ApplyColor(*picture, Value());
  }
}

void AvatarEyeColorPreference::Init(Avatar& avatar, Ref<AvatarEyePreference> eye,
                                    std::string prefKey) {
  AvatarColorPreference::Init(avatar, std::move(prefKey), {}, AvatarColors::Eye::Default);
  _eye = std::move(eye);
  _eye->SetColor(Value());
}

void AvatarEyeColorPreference::SetValue(Color value) {
  AvatarColorPreference::SetValue(value);
  _eye->SetColor(value);
}

}  // namespace Quendry
