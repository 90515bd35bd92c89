#pragma once

#include <string>

#include "ui/elements/native_element.h"

namespace Quendry {

class SpriteResource;

/// Lays a tinted picture over an element, below its child elements. It follows the element's size,
/// `margin` inside its edges.
Ref<Engine::ImageGraphic> AddFillImage(NativeElement& element, std::string name,
                                       const SpriteResource& picture, Color tint,
                                       const Padding& margin = {});

}  // namespace Quendry
