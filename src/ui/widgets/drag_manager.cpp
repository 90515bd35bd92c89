/*
 * Carries one sprite at a time with the pointer and asks the drop targets whether they take it.
 * BeginDrag stores the sprite, its place and its z, and Drag and EndDrag work from these as long
 * as the element is still the drag item. A target that ends the drag early therefore also makes
 * the later release do nothing. The homes noted by AddDrag tell MoveBack where a refused sprite
 * belongs.
 */
#include "ui/widgets/drag_manager.h"

#include <algorithm>

#include "ui/elements/native_sprite.h"
#include "ui/kestro/kestro_drag_handler.h"
#include "ui/views/view.h"

namespace Quendry {

void DragManager::Init(View& owner) {
  _owner = &owner;
  _dragBounds = owner.Bounds();
}

void DragManager::AddDrag(const Ref<NativeSprite>& drag) {
  KestroDragHandler::ConfigureNative(*drag, this);
  // Adding a sprite again replaces its home. The same pass drops the entries of sprites that no
  // longer live.
  std::erase_if(_homes,
                [&](const Home& home) { return home.sprite == drag || !home.sprite.Live(); });
  _homes.push_back({drag, drag->Location()});
}

void DragManager::AddDrop(const Ref<IDropTarget>& drop) {
  _drops.emplace_back(drop);
}

void DragManager::RemoveDrop(const Ref<IDropTarget>& drop) {
  std::erase(_drops, drop);
}

void DragManager::SetDragItem(const Ref<NativeSprite>& sprite) {
  _dragItem = sprite;
}

void DragManager::BeginDrag(NativeElement& element, Point point) {
  // An element of another type leaves the drag item empty, and Drag and EndDrag then ignore it.
  _dragItem = dynamic_cast<NativeSprite*>(&element);
  _startPos = element.Location();
  _startMouse = point;
  _startZ = element.Z();
  element.SetZ(_dragZ);
}

void DragManager::Drag(NativeElement& element, Point point) {
  const Ref<NativeSprite> sprite = DragItem();
  if (sprite != &element) return;

  // Counted from the start of the drag, not from the last step: a sprite at (100, 100) gripped at
  // (110, 105) lies at (140, 120) once the pointer is at (150, 125).
  sprite->SetLocation(_startPos + (point - _startMouse));
  const Ref<IDropTarget> target = FirstTargetTouching({point, Size::Zero});
  if (target && target->HandleDrag(*sprite)) _dragItem.Reset();
}

void DragManager::EndDrag(NativeElement& element, Point point) {
  const Ref<NativeSprite> sprite = DragItem();
  if (sprite != &element) return;

  sprite->SetZ(_startZ);
  Ref<IDropTarget> target = FirstTargetTouching({point, Size::Zero});
  // The target under the pointer comes first. The sprite's whole area counts only when there is
  // none, so a sprite let go partly over a target can still land.
  if (!target) target = FirstTargetTouching(sprite->Bounds());
  const bool taken = target && target->HandleDrop(*sprite);
  if (!taken && _returnSpeed > 0) MoveBack(sprite, true);
  _dragItem.Reset();
}

void DragManager::MoveBack(const Ref<NativeSprite>& drag, bool animate) {
  const auto home = std::ranges::find_if(_homes, [&](const Home& h) { return h.sprite == drag; });
  if (!drag || home == _homes.end()) return;

  const Point location = home->location;
  if (animate && _returnSpeed > 0) {
    drag->MoveTo(location.X, location.Y, _returnSpeed, MoveAcceleration::Accelerate,
                 _commandReturn);
  } else {
    drag->SetLocation(location);
  }
}

Ref<IDropTarget> DragManager::FirstTargetTouching(const Rect& area) const {
  // The loop runs over a copy, because a target's answer may add or remove targets.
  for (const Weak<IDropTarget>& drop : std::vector(_drops)) {
    const Ref<IDropTarget> target = drop.Live();
    if (target && target->AcceptDrops() && target->DropArea().IntersectsWith(area)) return target;
  }
  return nullptr;
}

}  // namespace Quendry
