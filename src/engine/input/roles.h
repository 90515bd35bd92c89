#pragma once

#include "base/log.h"
#include "engine/scene/node.h"

namespace Engine {

/// Whether the node has a running component that plays `Role`.
template <typename Role>
bool PlaysRole(const Node& node) {
  for (const Ref<Component>& component : node.Components()) {
    if (component->IsRunning() && dynamic_cast<Role*>(component.Get())) return true;
  }
  return false;
}

/// The nearest node from `node` upward that plays `Role`, or empty.
template <typename Role>
Ref<Node> NearestInRole(Ref<Node> node) {
  while (node && !PlaysRole<Role>(*node)) node = node->Parent();
  return node;
}

/// Makes a guarded call on each running component of `node` that plays the call's role. Does
/// nothing for an empty node.
template <typename Role, typename... Params, typename... Args>
void Send(const Ref<Node>& node, void (Role::*call)(Params...), const Args&... args) {
  if (!node) return;
  for (const Ref<Component>& component : std::vector(node->Components())) {
    auto* player = dynamic_cast<Role*>(component.Get());
    if (player && component->IsRunning()) Guarded([&] { (player->*call)(args...); });
  }
}

}  // namespace Engine
