#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// The behaviours of a scene in the order of creation, and the passes that call the running ones.
class BehaviourList {
 public:
  void Add(Ref<Behaviour> behaviour, bool onRoot);
  /// Not to be called during a pass.
  void RemoveDestroyed();

  void StartNew();
  /// Those made by the root's update take part; those made later wait for the next frame.
  void Update();
  /// Those made during the pass take part too.
  void LateUpdate();

 private:
  /// Starts it if need be. False when it is not running, or no longer.
  static bool Prepare(Behaviour& behaviour);
  static void Call(Behaviour& behaviour, void (Behaviour::*call)());

  // During a pass these only grow, so an index stays valid and a count is a snapshot.
  std::vector<Ref<Behaviour>> _onRoot;
  std::vector<Ref<Behaviour>> _others;
};

}  // namespace Engine
