/*
 * Relays the four pointer events to the sprite, with the position converted to the framework's
 * `Point`. The sprite is looked up anew for each event, so one that has gone since the last is
 * simply skipped.
 */
#include "ui/kestro/pointer_handler.h"

#include "ui/elements/native_sprite.h"
#include "ui/values/engine_values.h"

namespace Quendry {

void PointerHandler::SetHandler(NativeSprite& handler) {
  // Held weakly, so the component does not keep its sprite alive. A later call replaces the
  // sprite.
  _handler = &handler;
}

void PointerHandler::OnPointerDown(const Engine::PointerEvent& event) {
  if (const auto sprite = _handler.Live()) {
    sprite->OnMouseDown(ToPoint(event.position), event.clickCount);
  }
}

void PointerHandler::OnPointerUp(const Engine::PointerEvent& event) {
  if (const auto sprite = _handler.Live()) {
    sprite->OnMouseUp(ToPoint(event.position));
  }
}

void PointerHandler::OnPointerEnter(const Engine::PointerEvent& event) {
  if (const auto sprite = _handler.Live()) {
    sprite->OnMouseEnter(ToPoint(event.position));
  }
}

void PointerHandler::OnPointerExit(const Engine::PointerEvent& event) {
  if (const auto sprite = _handler.Live()) {
    sprite->OnMouseExit(ToPoint(event.position));
  }
}

}  // namespace Quendry
