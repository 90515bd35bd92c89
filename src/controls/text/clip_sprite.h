#pragma once

#include "engine/graphics/image_graphic.h"
#include "engine/scene/node.h"
#include "ui/elements/native_sprite.h"

namespace Quendry {

/// An invisible part of a sprite that cuts its children off at its edges and ignores the mouse.
class ClipSprite : public NativeSprite {
 public:
  void Init(NativeSprite& parent) {
    NativeSprite::Init(*parent.Owner(), CreateImage());
    SetBackColor(Colors::Transparent);
    SetIgnoreMouse(true);
    SceneObject()->SetClipsChildren(true);
    MoveWith(&parent, 0, 0, 0);
  }
};

}  // namespace Quendry
