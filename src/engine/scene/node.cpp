/*
 * Keeps tree, placement, activity and layout marks in step as nodes change. Activity runs down the
 * tree through `RefreshActive` into the components, and size runs down through `SetSize` and
 * `ApplyAnchors`, while layout marks climb through parents that have a layout group. Destruction
 * comes in stages: `Destroy` only marks, and `CollectSubtree` and `FinishComponents` must precede
 * `Dismantle`, which empties the lists they walk.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "base/log.h"
#include "engine/graphics/graphic.h"
#include "engine/layout/layout_group.h"
#include "engine/layout/layout_queue.h"
#include "engine/scene/behaviour_list.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

/// Fills a slot that a node has only one of, when the component is of that kind.
template <typename T>
void Claim(T*& slot, Component& component) {
  T* match = dynamic_cast<T*>(&component);
  if (!match) return;
  if (slot) throw std::logic_error("A node takes only one graphic and one layout group");
  slot = match;
}

}  // namespace

void Node::Init(std::string name, const Ref<Node>& parent) {
  _name = std::move(name);
  _scene = &Scene::Current();
  _scene->_nodes.emplace_back(this);
  SetParent(parent);
}

void Node::Destroy() {
  if (_marked || _destroyed) return;
  _marked = true;
  _scene->_marked.emplace_back(this);
}

void Node::SetActive(bool active) {
  if (_destroyed || _activeSelf == active) return;
  _activeSelf = active;
  MarkParentGroupDirty();
  RefreshActive();
}

void Node::RefreshActive() {
  const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
  // An unchanged result ends the descent, since the children depend only on this value and their
  // own switch.
  if (_destroyed || _activeInHierarchy == active) return;
  _activeInHierarchy = active;
  // `QueueLayout` would return early at the flag that is already set, so the node is handed to the
  // queue directly.
  if (active && _layoutDirty) _scene->_layout->Add(*this);
  // Walked by index, because `OnEnable` may attach further components and move the vector's
  // storage.
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshRunning();
  for (const Ref<Node>& child : std::vector(_children)) child->RefreshActive();
}

Ref<Node> Node::Parent() const {
  return _parent ? Ref<Node>(_parent) : Ref<Node>();
}

void Node::SetParent(const Ref<Node>& parent) {
  Node* newParent = parent.Get();
  if (_destroyed || newParent == _parent) return;
  // Under a destroyed parent the node is marked for destruction too, and keeps its present parent
  // until then.
  if (newParent && newParent->_destroyed) {
    Destroy();
    return;
  }
  // Checked before anything is detached, so a throw leaves the tree as it was.
  for (const Node* above = newParent; above; above = above->_parent) {
    if (above == this) throw std::invalid_argument("A node cannot be put under itself");
  }

  Detach();
  _parent = newParent;
  if (_parent) _parent->_children.emplace_back(this);
  // Needs the new parent's size. `OnParentChanged` comes last, when anchors and activity are
  // settled.
  ApplyAnchors();
  MarkLayoutDirty();
  RefreshActive();
  NotifyRunning(&Component::OnParentChanged);
}

void Node::Detach() {
  if (!_parent) return;
  // Must come before the link is cut, as the old group is reached through `_parent`.
  MarkParentGroupDirty();
  std::vector<Ref<Node>>& siblings = _parent->_children;
  siblings.erase(siblings.begin() + SiblingIndex());
  _parent = nullptr;
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const std::vector<Ref<Node>>& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &Ref<Node>::Get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  std::vector<Ref<Node>>& siblings = _parent->_children;
  const int from = SiblingIndex();
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  // The target index counts in the list without this node: in A B C D, moving A to 2 gives B C A
  // D.
  siblings.erase(siblings.begin() + from);
  siblings.emplace(siblings.begin() + to, this);
  MarkParentGroupDirty();
}

void Node::MoveChildrenToEnd(const std::vector<Ref<Node>>& children) {
  const auto isChild = [this](const Ref<Node>& node) { return node && node->_parent == this; };
  std::vector<Ref<Node>> moved;
  std::unordered_set<const Node*> isMoved;
  for (const Ref<Node>& child : children) {
    // A child named twice counts at its first mention.
    if (isChild(child) && isMoved.insert(child.Get()).second) moved.push_back(child);
  }
  // Compared from the back: if the children already end in this order, nothing moves and no layout
  // is asked for. Otherwise B and D of A B C D give A C B D.
  if (std::equal(moved.rbegin(), moved.rend(), _children.rbegin())) return;

  std::erase_if(_children, [&](const Ref<Node>& child) { return isMoved.contains(child.Get()); });
  _children.insert(_children.end(), moved.begin(), moved.end());
  if (_layoutGroup) MarkLayoutDirty();
}

void Node::Attach(const Ref<Component>& component) {
  if (component->GetNode()) throw std::invalid_argument("The component already has a node");
  if (_destroyed) {
    component->Finish();
    return;
  }
  // Slots are claimed before the component is linked or listed, so a refused second graphic never
  // enters `_components`.
  Claim(_graphic, *component);
  Claim(_layoutGroup, *component);
  component->_node = Weak<Node>(this);
  _components.push_back(component);
  if (auto* behaviour = dynamic_cast<Behaviour*>(component.Get())) {
    _scene->_behaviours->Add(Ref<Behaviour>(behaviour), this == _scene->Root().Get());
  }
  MarkLayoutDirty();
  component->RefreshRunning();
}

void Node::NotifyRunning(void (Component::*call)()) {
  for (size_t i = 0; i < _components.size(); ++i) {
    Component& component = *_components[i];
    if (component.IsRunning()) Guarded([&component, call] { (component.*call)(); });
  }
}

void Node::SetSize(Vector2 size) {
  // This early return also ends the recursion through anchored children whose size stays the same.
  if (_size == size) return;
  _size = size;
  if (_layoutGroup) QueueLayout();
  for (const Ref<Node>& child : std::vector(_children)) {
    child->ApplyAnchors();
    child->QueueLayout();
  }
  NotifyRunning(&Component::OnSizeChanged);
}

void Node::SetExtent(Axis axis, double extent) {
  Vector2 size = _size;
  size[axis] = extent;
  SetSize(size);
}

void Node::SetAnchors(std::optional<Anchors> anchors) {
  _anchors = anchors;
  ApplyAnchors();
}

void Node::ApplyAnchors() {
  if (!_anchors || !_parent) return;
  // In a parent 200 wide, `min` 0.5, `max` 1 and a margin of 10 on both sides give position 110
  // and width 80.
  const Vector2 room = _parent->_size;
  _position = room * _anchors->min + _anchors->margin.Leading();
  SetSize(room * (_anchors->max - _anchors->min) - _anchors->margin.Total());
}

Affine Node::LocalToParent() const {
  const Affine placed = Affine::Translation(_position);
  if (_rotation == 0 && _scale == Vector2{1, 1}) return placed;
  // The rightmost step applies first: scale, then rotate, both about the pivot, then move to the
  // position.
  return placed * (Affine::Rotation(_rotation) * Affine::Scaling(_scale)).About(_pivot * _size);
}

Affine Node::LocalToScene() const {
  return _parent ? _parent->LocalToScene() * LocalToParent() : LocalToParent();
}

std::optional<Vector2> Node::SceneToLocal(Vector2 point) const {
  const std::optional<Affine> inverse = LocalToScene().Inverse();
  if (!inverse) return std::nullopt;
  return inverse->Apply(point);
}

void Node::SetPreferredSize(Vector2 size) {
  if (_preferredSize == size) return;
  _preferredSize = size;
  MarkLayoutDirty();
}

void Node::SetPreferredExtent(Axis axis, double extent) {
  Vector2 size = _preferredSize;
  size[axis] = extent;
  SetPreferredSize(size);
}

double Node::ResolvePreferredExtent(Axis axis) const {
  // Zero counts as a wish of its own. Below, starting from 0 drops negative answers: -1 and 40
  // give 40, -1 alone gives 0.
  if (_preferredSize[axis] >= 0) return _preferredSize[axis];
  double extent = 0;
  for (const Ref<Component>& component : _components) {
    if (component->Enabled()) extent = std::max(extent, component->PreferredExtent(axis));
  }
  return extent;
}

void Node::SetFitsPreferredSize(bool fits) {
  if (_fitsPreferredSize == fits) return;
  _fitsPreferredSize = fits;
  MarkLayoutDirty();
}

void Node::MarkLayoutDirty() {
  // Even if this node is already queued, the parent is still told, as it may not be queued itself.
  QueueLayout();
  MarkParentGroupDirty();
}

void Node::MarkParentGroupDirty() {
  // Goes through the parent's own `MarkLayoutDirty`, so nested groups are all marked up to the
  // first parent without one.
  if (_parent && _parent->_layoutGroup) _parent->MarkLayoutDirty();
}

void Node::QueueLayout() {
  if (_layoutDirty || _destroyed) return;
  _layoutDirty = true;
  _scene->_layout->Add(*this);
}

void Node::RebuildLayout() {
  if (!_destroyed) LayoutQueue::Rebuild(*this);
}

void Node::CollectSubtree(std::vector<Ref<Node>>& nodes) {
  // The flag keeps a node from being collected twice when both it and an ancestor are marked.
  if (_destroyed) return;
  _destroyed = true;
  nodes.emplace_back(this);
  for (const Ref<Node>& child : _children) child->CollectSubtree(nodes);
}

void Node::FinishComponents() {
  for (const Ref<Component>& component : _components) component->Finish();
}

void Node::Dismantle() {
  Detach();
  // Children may outlive this node through references held elsewhere, and `_parent` is a plain
  // pointer that would dangle.
  for (const Ref<Node>& child : _children) child->_parent = nullptr;
  _children.clear();
  // Both slots point at components owned by `_components`, so they are emptied before that list
  // is.
  _graphic = nullptr;
  _layoutGroup = nullptr;
  _activeInHierarchy = false;
  _scene = nullptr;
  _components.clear();
}

}  // namespace Engine
