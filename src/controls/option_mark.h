#pragma once

#include "ui/elements/sprite.h"

namespace Quendry {

/// The picture in front of an option's or a row's text. It ignores the pointer, and is made
/// smaller, in proportion, where it is taller than `maxHeight`.
inline Ref<Sprite> MakeOptionMark(View& view, const Ref<SpriteResource>& picture,
                                  double maxHeight) {
  auto mark = Make<Sprite>(view, picture);
  mark->SetIgnoreMouse(true);
  if (mark->Height() > 0 && mark->Height() > maxHeight) {
    mark->SetSize({mark->Width() * maxHeight / mark->Height(), maxHeight});
  }
  return mark;
}

}  // namespace Quendry
