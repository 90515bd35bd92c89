#pragma once

#include <vector>

#include "base/object.h"
#include "ui/values/geometry.h"

namespace Engine {
class Node;
}

namespace Quendry {

class ModalBlock;
class View;
class Window;

/// The window's top-level views in their order, with the modal block among them.
class ViewStack {
 public:
  void CreateModalBlock(Window& window);

  void Add(View& view);
  void Remove(const View& view);
  bool Contains(const View& view) const;

  /// Top-most first, as of the last `Sort`; views added since then come before all others.
  std::vector<Ref<View>> Reversed() const;
  /// The highest z; of equals, the later.
  Ref<View> Top() const;
  Ref<View> Keyboard() const;
  int NextZ(bool modal) const;
  /// Whether the view is, or lies within, a top-level view that no modal dialog covers.
  bool IsAboveModalBlock(const Ref<View>& view) const;

  /// Orders the views and their nodes under `root`, places the block and keeps `IsActive`.
  void Sort(Engine::Node& root);
  /// Has every view laid out again, and stretches the block over the new bounds.
  void OnBoundsChanged(const Rect& visibleBounds);

 private:
  std::vector<Ref<View>> Views() const;
  void ShowModalBlock(const Ref<View>& topModal);

  /// The scene owns the views.
  std::vector<Weak<View>> _views;
  Ref<ModalBlock> _modalBlock;
};

}  // namespace Quendry
