/*
 * Sets up what cards and boxes share: a coloured sprite on the handler's view, entered in that
 * view's scanning. The handler must already have its view. The frame is made at the first
 * `SetBorder` and merely recoloured after that.
 */
#include "app/writing/cards/drag_object.h"

#include "app/writing/cards/drag_handler.h"
#include "frame/scanning/scan_group.h"
#include "resources/embedded.h"
#include "ui/elements/sprite.h"
#include "ui/views/view.h"

namespace Vesk {

void DragObject::Init(DragHandler& handler, int id, double width, Color color) {
  _handler = &handler;
  _id = id;
  NativeSprite::Init(*handler.GetView(), Size(width, ObjectHeight));
  SetBackColor(color);
  Owner()->Scanning()->Add(this);
}

void DragObject::SetBorder(Color color) {
  if (!_border) {
    _border = Make<Sprite>(*Owner(), Embedded::Border1Px());
    _border->SetSize(GetSize());
    // The frame covers the whole object, so it must let taps and drags through to it.
    _border->SetIgnoreMouse(true);
    _border->MoveWith(this, 0, 0, 1);
  }
  _border->SetBackColor(color);
}

Ref<NativeSprite> DragObject::CreateHighlight(Color color) {
  return Embedded::HighlightRect()->CreateHighlight(*this, color);
}

}  // namespace Vesk
