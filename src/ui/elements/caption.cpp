#include "ui/elements/caption.h"

#include <stdexcept>

namespace Quendry {

void Caption::Init(Ref<TextResource> text, Ref<FontDef> font, Color color, CaptionShadow shadow) {
  if (!text || !font) throw std::invalid_argument("A caption needs a text and a font");
  _text = std::move(text);
  _font = std::move(font);
  _color = color;
  _hasShadow = shadow == CaptionShadow::True;
}

}  // namespace Quendry
