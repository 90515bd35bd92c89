#pragma once

#include <memory>
#include <string_view>

#include "engine/text/text_layout.h"

namespace Engine {

/// `LayOutText` without its cache. The style's size must be positive, and `wrapWidth` a number. For
/// use inside the text engine only.
std::shared_ptr<const TextLayout> ShapeText(std::string_view text, const TextStyle& style,
                                            double wrapWidth);

}  // namespace Engine
