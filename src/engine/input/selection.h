#pragma once

#include "base/object.h"

namespace Engine {

class Node;

/// The role of a component that wants to know when its node gains or loses the selection.
class ISelectionHandler {
 public:
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;

 protected:
  ~ISelectionHandler() = default;
};

/// The scene's one selected node. A press moves it, before any handler runs, to the nearest
/// `Selectable` node from the hit one upward, or clears it when there is none.
class Selection {
 public:
  /// Empty when nothing is selected or the node has been destroyed.
  Ref<Node> Selected() const;
  /// Any node can be selected this way. Does nothing while `IsChanging`.
  void Select(const Ref<Node>& node);
  void Clear();
  /// True while selection handlers are being called.
  bool IsChanging() const { return _changing; }

 private:
  Weak<Node> _selected;
  bool _changing = false;
};

}  // namespace Engine
