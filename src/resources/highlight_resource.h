#pragma once

#include "resources/sprite_resource.h"
#include "ui/values/color.h"

namespace Quendry {

class NativeSprite;
class Sprite;

/// The picture drawn around an element that scanning or the focus has reached.
class HighlightResource : public SpriteResource {
 public:
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
            int borderInset) {
    SpriteResource::Init(std::move(file), folder, name);
    _borderInset = borderInset;
  }

  /// How far a nine-sliced highlight reaches outside what it surrounds.
  int BorderInset() const { return _borderInset; }

  /// A tinted sprite that moves with `owner`, above its other children, and ignores the pointer. A
  /// nine-sliced picture is stretched around the area, any other is centred on it. The area is in
  /// the owner's coordinates; none, or an empty one, means the whole owner.
  Ref<Sprite> CreateHighlight(NativeSprite& owner, Color color,
                              std::optional<Rect> area = std::nullopt);
  Ref<Sprite> CreateHighlight(NativeSprite& owner, Color color, double x, double y, double width,
                              double height);

 private:
  int _borderInset = 0;
};

}  // namespace Quendry
