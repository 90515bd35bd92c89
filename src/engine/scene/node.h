#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/object.h"
#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace Engine {

class Graphic;
class LayoutGroup;
class Scene;

/// Ties a node's rectangle to its parent's size. `min` and `max` are the fractions of the parent at
/// which its top-left and bottom-right corners sit, and `margin` moves its edges inward from there.
/// The default fills the parent.
struct Anchors {
  Vector2 min{0, 0};
  Vector2 max{1, 1};
  Insets margin;
};

/// A rectangle in the scene's tree that carries components. Nodes are drawn in pre-order, so later
/// siblings lie on top.
///
/// The current scene owns a node from `Make<Node>()` until it is destroyed, with or without a
/// parent. A node outside the root's tree gets its frame calls, but is neither drawn nor hit. A
/// destroyed node keeps its plain values, has no relatives or components, and takes no new ones.
class Node final : public Object {
 public:
  void Init(std::string name = {}, const Ref<Node>& parent = {});

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  // Life

  /// Marks it. At the end of the frame it is destroyed with all that lies under it by then.
  void Destroy();
  bool IsMarked() const { return _marked; }
  /// True once the destruction has been carried out.
  bool Destroyed() const override { return _destroyed; }

  /// An inactive subtree gets no calls, is not drawn or hit, and takes no room in a layout group.
  void SetActive(bool active);
  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }

  // Tree

  Ref<Node> Parent() const;
  /// Makes it the last child of `parent`, or a node without parent. Its position stays as it is,
  /// now measured in the new parent. Does nothing for its present parent; throws for a cycle.
  void SetParent(const Ref<Node>& parent);
  /// Bottom-most first. Copy the list before calling out while walking it.
  const std::vector<Ref<Node>>& Children() const { return _children; }
  int SiblingIndex() const;
  /// The index is kept within the siblings.
  void SetSiblingIndex(int index);
  /// Moves the given children behind all others, in the given order. Strangers are ignored.
  void MoveChildrenToEnd(const std::vector<Ref<Node>>& children);

  // Components

  /// Makes a component and attaches it. A node takes one graphic and one layout group at most.
  template <typename T, typename... Args>
  Ref<T> Add(Args&&... args) {
    Ref<T> component = Make<T>(std::forward<Args>(args)...);
    Attach(component);
    return component;
  }
  /// Attaches a component that has no node yet.
  void Attach(const Ref<Component>& component);
  const std::vector<Ref<Component>>& Components() const { return _components; }
  /// The first component that is a `T`, which may also be a role; else null.
  template <typename T>
  T* Find() const {
    for (const Ref<Component>& component : _components) {
      if (auto* match = dynamic_cast<T*>(&*component)) return match;
    }
    return nullptr;
  }
  Graphic* GetGraphic() const { return _graphic; }
  LayoutGroup* GetLayoutGroup() const { return _layoutGroup; }

  // Placement. All of it takes effect at once.

  /// The top-left corner, before scale and rotation, from the parent's top-left corner.
  Vector2 Position() const { return _position; }
  void SetPosition(Vector2 position) { _position = position; }
  Vector2 GetSize() const { return _size; }
  void SetSize(Vector2 size);
  void SetExtent(Axis axis, double extent);
  /// The point that scale, rotation and a graphic's skew keep fixed, in fractions of the size from
  /// the top-left corner. The centre by default.
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot) { _pivot = pivot; }
  /// Negative factors mirror. At zero the subtree is neither drawn nor hit.
  Vector2 Scale() const { return _scale; }
  void SetScale(Vector2 scale) { _scale = scale; }
  /// Degrees, clockwise.
  double Rotation() const { return _rotation; }
  void SetRotation(double degrees) { _rotation = degrees; }
  /// With anchors, position and size are set anew whenever the parent or its size changes.
  void SetAnchors(std::optional<Anchors> anchors);

  /// Its rectangle in its own coordinates, whose origin is its top-left corner.
  Box LocalBox() const { return {0, 0, _size.x, _size.y}; }
  Affine LocalToParent() const;
  Affine LocalToScene() const;
  /// None while it is scaled to nothing.
  std::optional<Vector2> SceneToLocal(Vector2 point) const;
  /// The upright box around its rectangle, in scene coordinates.
  Box SceneBounds() const { return LocalToScene().Bounds(LocalBox()); }

  // What it does to its subtree, itself included

  /// Multiplied down the tree. A transparent node is still hit.
  double Opacity() const { return _opacity; }
  void SetOpacity(double opacity) { _opacity = opacity; }
  bool IgnoresPointer() const { return _ignoresPointer; }
  void SetIgnoresPointer(bool ignores) { _ignoresPointer = ignores; }
  /// Whether its descendants are drawn and hit only inside its `SceneBounds`.
  bool ClipsChildren() const { return _clipsChildren; }
  void SetClipsChildren(bool clips) { _clipsChildren = clips; }
  /// A promise that nothing of the subtree is drawn or hit outside the clips above it, nor more
  /// than `ConfinementSlack` above or below the node's box. Drawing and hit tests then pass over a
  /// subtree that lies beyond the clip or the point, which keeps a long list as cheap as the rows
  /// that show.
  bool ConfinedVertically() const { return _confinedVertically; }
  void SetConfinedVertically(bool confined) { _confinedVertically = confined; }
  /// Room for a highlight, a shadow or ink beyond the box of a confined node.
  static constexpr double ConfinementSlack = 32;
  /// The box that a confined node keeps its subtree in.
  Box ConfinementBox() const { return LocalBox().Inflated(0, ConfinementSlack); }
  /// Whether a press on it, or on a descendant that is not selectable, selects it.
  bool Selectable() const { return _selectable; }
  void SetSelectable(bool selectable) { _selectable = selectable; }

  // Layout

  /// The size it asks for itself. A negative coordinate, as at first, leaves it to its components.
  Vector2 PreferredSize() const { return _preferredSize; }
  void SetPreferredSize(Vector2 size);
  void SetPreferredExtent(Axis axis, double extent);
  /// Its own wish when set, else the largest wish of its enabled components, else 0.
  double ResolvePreferredExtent(Axis axis) const;
  /// Whether the layout pass gives it its resolved preferred size.
  bool FitsPreferredSize() const { return _fitsPreferredSize; }
  void SetFitsPreferredSize(bool fits);
  /// Has it laid out before the frame is drawn, with the layout groups that it sits in.
  void MarkLayoutDirty();
  /// Lays out its whole subtree now, also under inactive ancestors.
  void RebuildLayout();

 private:
  friend class LayoutQueue;
  friend class Scene;

  void Detach();
  void ApplyAnchors();
  void RefreshActive();
  void MarkParentGroupDirty();
  void QueueLayout();
  void NotifyRunning(void (Component::*call)());
  /// Flags its subtree as destroyed and appends it in pre-order.
  void CollectSubtree(std::vector<Ref<Node>>& nodes);
  void FinishComponents();
  void Dismantle();

  /// Null once destroyed; a scene destroys all its nodes before it goes.
  Scene* _scene = nullptr;
  /// Cleared before the parent lets go of this node.
  Node* _parent = nullptr;
  std::vector<Ref<Node>> _children;
  std::vector<Ref<Component>> _components;
  Graphic* _graphic = nullptr;
  LayoutGroup* _layoutGroup = nullptr;
  std::string _name;

  Vector2 _position;
  Vector2 _size;
  Vector2 _pivot{0.5, 0.5};
  Vector2 _scale{1, 1};
  Vector2 _preferredSize{-1, -1};
  double _rotation = 0;
  double _opacity = 1;
  std::optional<Anchors> _anchors;

  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _ignoresPointer = false;
  bool _clipsChildren = false;
  bool _confinedVertically = false;
  bool _selectable = false;
  bool _fitsPreferredSize = false;
  bool _layoutDirty = false;
  bool _marked = false;
  bool _destroyed = false;
};

/// Makes a node without parent that carries a new `T`, and gives the `T`.
template <typename T, typename... Args>
Ref<T> MakeOnNewNode(std::string nodeName, Args&&... args) {
  return Make<Node>(std::move(nodeName))->template Add<T>(std::forward<Args>(args)...);
}

}  // namespace Engine
