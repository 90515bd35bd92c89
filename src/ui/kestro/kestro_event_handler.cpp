/*
 * Relays each frame call to the handler, if one is set.
 */
#include "ui/kestro/kestro_event_handler.h"

#include <utility>

#include "ui/elements/native_object.h"

namespace Quendry {

void KestroEventHandler::Start() {
  if (_handler) _handler->Start();
}

void KestroEventHandler::Update() {
  if (_handler) _handler->Update();
}

void KestroEventHandler::LateUpdate() {
  if (_handler) _handler->LateUpdate();
}

void KestroEventHandler::OnEnable() {
  if (_handler) _handler->OnEnable();
}

void KestroEventHandler::OnDisable() {
  if (_handler) _handler->OnDisable();
}

void KestroEventHandler::OnDestroy() {
  // The field is emptied first, so a repeated call finds nothing, while the local reference keeps
  // the object alive until its `OnDestroy` returns.
  if (const auto handler = std::exchange(_handler, {})) handler->OnDestroy();
}

}  // namespace Quendry
