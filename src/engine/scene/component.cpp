/*
 * Folds a component's own switch, its node's activity and destruction into one running state, and
 * calls out only when that state flips.
 */
#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/scene/node.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  MarkLayoutDirty();
  RefreshRunning();
}

void Component::MarkLayoutDirty() {
  if (const Ref<Node> node = GetNode()) node->MarkLayoutDirty();
}

void Component::RefreshRunning() {
  const Ref<Node> node = GetNode();
  const bool running = _enabled && node && node->ActiveInHierarchy() && !node->Destroyed();
  if (_running == running) return;
  _running = running;
  Guarded([this, running] { running ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
  if (_destroyed) return;
  // With the node gone or flagged as destroyed this ends running, so `OnDisable` precedes
  // `OnDestroy`.
  RefreshRunning();
  _destroyed = true;
  Guarded([this] { OnDestroy(); });
}

}  // namespace Engine
