/*
 * Creates the block's image, then attaches it to the window over the visible bounds, coloured but
 * hidden until shown.
 */
#include "frame/window/modal_block.h"

#include "engine/graphics/image_graphic.h"
#include "frame/window/window.h"
#include "ui/look_and_feel.h"

namespace Quendry {

void ModalBlock::Init(Window& window) {
  NativeElement::Init(CreateImage());
  SetParent(window);
  SetBounds(window.VisibleBounds());
  SetBackColor(LookAndFeel::Colors::ModalBlock());
  SetVisible(false);
}

}  // namespace Quendry
