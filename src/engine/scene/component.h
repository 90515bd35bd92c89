#pragma once

#include "base/object.h"
#include "engine/geometry.h"

namespace Engine {

class Node;

/// Something attached to a node that gives it a look, a layout rule or a reaction. It is made with
/// `Node::Add`, is owned by the node, and is destroyed with it.
///
/// The calls below are guarded: an exception is logged and the frame goes on.
class Component : public Object {
 public:
  void Init() {}

  /// The node it is attached to. Empty during `Init`, and once the node has been let go.
  Ref<Node> GetNode() const { return _node.Lock(); }

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the hierarchy. Only then does it get calls.
  bool IsRunning() const { return _running; }
  /// True from the destroy call on.
  bool Destroyed() const override { return _destroyed; }

  /// It began to run: it was attached or enabled, or its node was activated.
  virtual void OnEnable() {}
  /// It stopped running, which includes just before it is destroyed.
  virtual void OnDisable() {}
  /// Comes exactly once, running or not.
  virtual void OnDestroy() {}
  virtual void OnSizeChanged() {}
  virtual void OnParentChanged() {}

  /// The width or height that it would like its node to have; negative for no wish. Heights are
  /// asked for when all widths are settled.
  virtual double PreferredExtent(Axis /*axis*/) const { return -1; }
  /// The layout pass's turn to size and place its own node, horizontally and then vertically.
  virtual void LayoutSelf(Axis /*axis*/) {}

 protected:
  /// Asks for a layout pass over its node.
  void MarkLayoutDirty();

 private:
  friend class Node;

  void RefreshRunning();
  void Finish();

  Weak<Node> _node;
  bool _enabled = true;
  bool _running = false;
  bool _destroyed = false;
};

/// A component that is called in every frame, in the order of creation. Those on the scene's root
/// update before all others and late-update after all others.
class Behaviour : public Component {
 public:
  /// Comes once, before the first `Update` or `LateUpdate`.
  virtual void Start() {}
  virtual void Update() {}
  /// Comes after all updates and routines, also in the frame in which it was made or marked.
  virtual void LateUpdate() {}

 private:
  friend class BehaviourList;

  bool _started = false;
};

}  // namespace Engine
