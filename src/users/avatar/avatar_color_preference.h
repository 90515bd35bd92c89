#pragma once

#include <string>
#include <vector>

#include "users/avatar/avatar_layer.h"
#include "users/preferences/preference_kinds.h"

namespace Quendry {

class Avatar;
class AvatarEyePreference;
class NativeSprite;

/// A colour setting that keeps some layers of a figure tinted.
class AvatarColorPreference : public ColorPreference {
 public:
  void Init(Avatar& avatar, std::string prefKey, std::vector<AvatarLayer::Ids> svgIds,
            Color defaultColor);

  static void ApplyColor(NativeSprite& sprite, Color fill);

  const std::vector<AvatarLayer::Ids>& SvgIds() const { return _svgIds; }
  Color DefaultColor() const { return _defaultColor; }
  void SetValue(Color value) override;

  /// Finds and tints the layers again, after the figure has replaced a picture.
  void ReattachPrefLayers();
  void UpdateColors();

 private:
  Weak<Avatar> _avatar;
  std::vector<AvatarLayer::Ids> _svgIds;
  std::vector<Weak<NativeSprite>> _layers;
  Color _defaultColor;
};

class AvatarEyeColorPreference : public AvatarColorPreference {
 public:
  void Init(Avatar& avatar, Ref<AvatarEyePreference> eye, std::string prefKey);
  void SetValue(Color value) override;

 private:
  Ref<AvatarEyePreference> _eye;
};

}  // namespace Quendry
