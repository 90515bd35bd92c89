/*
 * Measures a node's active children along an axis and places them inside its padding. Both the
 * preferred size and the arrangement start from the same list of slots, one for each active child.
 * Along the group's direction the slots share the room one after another; across it each is fitted
 * on its own. Setters only store a value and mark the layout dirty, so children move when Arrange
 * next runs for an axis.
 */
#include "engine/layout/layout_group.h"

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"

namespace Engine {
namespace {

/// A child's claim on one axis.
struct Slot {
  Ref<Node> child;
  double extent;
  bool givesWay;
};

std::vector<Slot> SlotsOf(const Node& node, Axis axis) {
  std::vector<Slot> slots;
  for (const Ref<Node>& child : node.Children()) {
    if (!child->ActiveSelf()) continue;
    // A negative preferred size means that the child sets none itself; its extent is then worked
    // out, and may be shrunk.
    slots.push_back({child, child->ResolvePreferredExtent(axis), child->PreferredSize()[axis] < 0});
  }
  return slots;
}

// Each slot adds a gap and the last gap is taken off again: extents 10, 20 and 30 with spacing 5
// give 75 - 5 = 70. An empty line has no gap to take off.
double LineLength(const std::vector<Slot>& slots, double spacing) {
  double length = 0;
  for (const Slot& slot : slots) length += slot.extent + spacing;
  return slots.empty() ? 0 : length - spacing;
}

// Takes the shortage from the yielding slots in proportion to their extents. Yielding extents of
// 60 and 20 with a shortage of 20 keep 60 in all, and become 45 and 15. They stop at zero, so a
// line of fixed children can still run past the room.
void Shrink(std::vector<Slot>& slots, double shortage) {
  double yielding = 0;
  for (const Slot& slot : slots) yielding += slot.givesWay ? slot.extent : 0;
  // Also keeps the division below from dividing by zero.
  if (yielding <= 0) return;
  const double kept = std::max(0.0, yielding - shortage);
  for (Slot& slot : slots) {
    if (slot.givesWay) slot.extent = kept * (slot.extent / yielding);
  }
}

// Reads the position first so that the other axis, placed by a separate call, keeps its value.
void Place(Node& child, Axis axis, double start, double extent) {
  Vector2 position = child.Position();
  position[axis] = start;
  child.SetPosition(position);
  child.SetExtent(axis, extent);
}

}  // namespace

void LayoutGroup::Init(Axis direction) {
  _direction = direction;
}

void LayoutGroup::SetPadding(const Insets& padding) {
  _padding = padding;
  MarkLayoutDirty();
}

void LayoutGroup::SetSpacing(double spacing) {
  _spacing = spacing;
  MarkLayoutDirty();
}

void LayoutGroup::SetAlignment(Vector2 alignment) {
  _alignment = alignment;
  MarkLayoutDirty();
}

void LayoutGroup::SetExpandsChildren(Axis axis, bool expands) {
  (axis == Axis::Horizontal ? _expandsWidth : _expandsHeight) = expands;
  MarkLayoutDirty();
}

bool LayoutGroup::Expands(Axis axis) const {
  return axis == Axis::Horizontal ? _expandsWidth : _expandsHeight;
}

double LayoutGroup::PreferredExtent(Axis axis) const {
  const Ref<Node> node = GetNode();
  if (!node) return -1;
  const std::vector<Slot> slots = SlotsOf(*node, axis);
  if (axis == _direction) return LineLength(slots, _spacing) + _padding.Total()[axis];

  // Across the line the children lie side by side, so the largest one decides.
  double largest = 0;
  for (const Slot& slot : slots) largest = std::max(largest, slot.extent);
  return largest + _padding.Total()[axis];
}

void LayoutGroup::Arrange(Axis axis) {
  const Ref<Node> node = GetNode();
  if (!node) return;
  if (axis == _direction) {
    ArrangeAlong(*node);
  } else {
    ArrangeAcross(*node, axis);
  }
}

void LayoutGroup::ArrangeAlong(const Node& node) {
  const Axis axis = _direction;
  std::vector<Slot> slots = SlotsOf(node, axis);
  // May be negative when the padding exceeds the node's size; the shortage then grows by that
  // much.
  const double room = node.GetSize()[axis] - _padding.Total()[axis];
  const double spare = room - LineLength(slots, _spacing);

  double start = _padding.Leading()[axis];
  if (spare < 0) {
    Shrink(slots, -spare);
  } else if (Expands(axis)) {
    // A spare 30 among three children adds 10 to each. Without children the loop does not run, so
    // nothing is divided by zero.
    for (Slot& slot : slots) slot.extent += spare / static_cast<double>(slots.size());
  } else {
    start += spare * _alignment[axis];
  }

  for (const Slot& slot : slots) {
    Place(*slot.child, axis, start, slot.extent);
    start += slot.extent + _spacing;
  }
}

void LayoutGroup::ArrangeAcross(const Node& node, Axis axis) {
  // Held at zero so that no child gets a negative extent.
  const double room = std::max(0.0, node.GetSize()[axis] - _padding.Total()[axis]);
  for (const Slot& slot : SlotsOf(node, axis)) {
    const double extent = Expands(axis) ? room : std::min(slot.extent, room);
    // With room 100, extent 60 and alignment 0.5 the child starts 20 past the leading padding. One
    // that expands leaves no remainder to align.
    Place(*slot.child, axis, _padding.Leading()[axis] + (room - extent) * _alignment[axis], extent);
  }
}

}  // namespace Engine
