/*
 * Lays out waiting nodes by walking down from each, once for widths and once for heights, so that
 * heights can depend on final widths. Flush works in rounds, and the dirty flag tells whether a
 * node still needs its turn when it comes up. Rebuild takes the same walk at once, without the
 * queue or the flag deciding where it goes.
 */
#include "engine/layout/layout_queue.h"

#include <map>
#include <utility>

#include "base/log.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

/// A layout may dirty other nodes. Ones that keep dirtying each other go on in the next frame.
constexpr int MaxRoundsPerFlush = 4;

int DepthOf(Ref<Node> node) {
  int depth = 0;
  while ((node = node->Parent())) ++depth;
  return depth;
}

std::vector<Ref<Node>> ShallowestFirst(const std::vector<Weak<Node>>& waiting) {
  // Nodes of equal depth keep the order in which they were added. A node added twice appears
  // twice, and its cleared flag skips the second turn.
  std::multimap<int, Ref<Node>> byDepth;
  for (const Weak<Node>& entry : waiting) {
    if (Ref<Node> node = entry.Live()) byDepth.emplace(DepthOf(node), node);
  }

  std::vector<Ref<Node>> nodes;
  for (auto& [depth, node] : byDepth) nodes.push_back(std::move(node));
  return nodes;
}

}  // namespace

void LayoutQueue::Add(Node& node) {
  _waiting.emplace_back(&node);
}

void LayoutQueue::Flush() {
  for (int round = 0; round < MaxRoundsPerFlush && !_waiting.empty(); ++round) {
    // The queue is emptied before any layout runs, so nodes added meanwhile wait for the next
    // round instead of changing the list being walked.
    for (const Ref<Node>& node : ShallowestFirst(std::exchange(_waiting, {}))) {
      // The walk from an ancestor may already have laid this node out, which is why shallow nodes
      // go first.
      if (node->_layoutDirty && node->ActiveInHierarchy()) Lay(*node, Reach::DirtyNodes);
    }
  }
}

void LayoutQueue::Rebuild(Node& node) {
  Lay(node, Reach::WholeSubtree);
}

void LayoutQueue::Lay(Node& node, Reach reach) {
  LayAxis(node, Axis::Horizontal, reach);
  LayAxis(node, Axis::Vertical, reach);
}

void LayoutQueue::LayAxis(Node& node, Axis axis, Reach reach) {
  // The node's own size must be settled before its components and its group work within it.
  if (node.FitsPreferredSize()) node.SetExtent(axis, node.ResolvePreferredExtent(axis));
  for (size_t i = 0; i < node.Components().size(); ++i) {
    Component& component = *node.Components()[i];
    if (component.Enabled()) Guarded([&component, axis] { component.LayoutSelf(axis); });
  }

  LayoutGroup* group = node.GetLayoutGroup();
  const bool arranges = group && group->Enabled();
  if (arranges) group->Arrange(axis);
  // Cleared only on the second axis; otherwise the vertical walk would pass over children that the
  // horizontal one had just visited.
  if (axis == Axis::Vertical) node._layoutDirty = false;

  for (const Ref<Node>& child : std::vector(node.Children())) {
    // Arranged children may have a new size, so they are visited even when clean. A clean child
    // that was not arranged ends the descent, and dirty nodes below it rely on their own place in
    // the queue.
    const bool due = reach == Reach::WholeSubtree || arranges || child->_layoutDirty;
    if (due && child->ActiveSelf()) LayAxis(*child, axis, reach);
  }
}

}  // namespace Engine
