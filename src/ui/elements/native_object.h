#pragma once

#include <string>

#include "base/object.h"

namespace Engine {
class Node;
}

namespace Quendry {

/// A framework object that owns one node of the scene and receives that node's frame calls.
///
/// The scene keeps it alive from `Init` until the end of the frame in which it, or an ancestor of
/// its node, is purged. An object that goes with an ancestor gets `OnDestroy` but no `Purge`, so
/// release in both whatever lies outside its own subtree.
class NativeObject : public Object {
 public:
  /// On a new node without parent.
  void Init();
  /// Throws `std::invalid_argument` for an empty handle. Names the node after the object's class.
  void Init(Ref<Engine::Node> sceneObject);

  /// Never empty after `Init`. A destroyed node can still be asked and takes no new relatives.
  const Ref<Engine::Node>& SceneObject() const { return _sceneObject; }

  /// True from the moment of `Purge`, and once it has gone with an ancestor.
  bool Destroyed() const override;

  /// Empty once the node is gone.
  std::string Name() const;
  void SetName(std::string name);

  /// An inactive node and all under it get no frame calls, and are neither drawn nor hit.
  void SetSceneObjectActive(bool active);

  /// Marks it for destruction at the end of the frame. Overrides must bear being called twice.
  virtual void Purge();
  /// A dialog without its buttons would block the screen for good, so it is purged.
  void OnInitFailed() override;

  /// Comes once, before the first `Update`.
  virtual void Start() {}
  virtual void Update() {}
  /// Comes after all updates of the frame.
  virtual void LateUpdate() {}
  /// Comes exactly once. Overrides drop what they hold and call the base last.
  virtual void OnDestroy();
  virtual void OnEnable() {}
  virtual void OnDisable() {}

 protected:
  /// Whether the destruction has been carried out, and not only asked for.
  bool IsGone() const { return _gone; }

 private:
  Ref<Engine::Node> _sceneObject;
  bool _gone = false;
};

}  // namespace Quendry
