#pragma once

#include <vector>

#include "base/object.h"
#include "engine/geometry.h"

namespace Engine {

class Node;

/// The nodes that wait for layout, and the pass that gives it to them: parents before children,
/// and all widths before all heights.
class LayoutQueue {
 public:
  void Add(Node& node);
  /// Lays out the waiting nodes. An inactive one stays dirty, and comes back when it is activated.
  void Flush();

  /// Lays out a whole subtree, dirty or not and active or not.
  static void Rebuild(Node& node);

 private:
  enum class Reach { DirtyNodes, WholeSubtree };

  static void Lay(Node& node, Reach reach);
  static void LayAxis(Node& node, Axis axis, Reach reach);

  std::vector<Weak<Node>> _waiting;
};

}  // namespace Engine
