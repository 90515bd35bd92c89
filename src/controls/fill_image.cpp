#include "controls/fill_image.h"

#include "controls/first_picture.h"
#include "engine/graphics/image_graphic.h"
#include "engine/scene/node.h"
#include "ui/values/engine_values.h"

namespace Quendry {

Ref<Engine::ImageGraphic> AddFillImage(NativeElement& element, std::string name,
                                       const SpriteResource& picture, Color tint,
                                       const Padding& margin) {
  const auto node = Make<Engine::Node>(std::move(name), element.SceneObject());
  node->SetSiblingIndex(0);
  node->SetAnchors(Engine::Anchors{.margin = ToNative(margin)});

  auto image = node->Add<Engine::ImageGraphic>(FirstPicture(picture));
  image->SetColor(ToNative(tint));
  return image;
}

}  // namespace Quendry
