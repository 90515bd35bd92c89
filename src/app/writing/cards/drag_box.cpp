/*
 * Enters a box with its handler and, when the box is chosen by scanning, has the handler drop the
 * selected card on it.
 */
#include "app/writing/cards/drag_box.h"

#include "app/writing/cards/drag_card.h"
#include "app/writing/cards/drag_handler.h"

namespace Vesk {

void DragBox::Init(DragHandler& handler, int id, double width) {
  DragObject::Init(handler, id, width, Colors::LightGray);
  handler.Add(Ref(this));
}

bool DragBox::WantsToScan() const {
  return Handler() && Handler()->SelectedCard();
}

void DragBox::ScanSelect() {
  // The box's centre stands in for the pointer, so the handler finds its target just as it does
  // after a drag.
  if (WantsToScan()) Handler()->OnDrop(Handler()->SelectedCard(), Bounds().Center());
}

}  // namespace Vesk
