#pragma once

#include "controls/lists/scroll_list_toggle.h"

namespace Quendry {

/// A row that shows the rows under it while it is down. It starts collapsed.
class ScrollListTreeItem : public ScrollListToggle {
 public:
  /// Queued on the owner, carrying the node, whenever any node expands.
  static const CommandInfo& ExpandCommand();
  static double IconWidth();

  void Init(RowOwner owner, const Ref<TextResource>& text, Payload info = {});
  using ScrollListToggle::Init;

  /// The rows directly under it. The positions and searches below look only at these.
  std::vector<Ref<ScrollListItem>> Children() const;
  int IndexOf(const Ref<ScrollListItem>& child) const;
  Ref<ScrollListItem> ChildAt(int pos) const;
  bool Contains(const Ref<ScrollListItem>& child) const { return IndexOf(child) >= 0; }
  Ref<ScrollListItem> FindItemByText(const std::string& text) const;
  Ref<ScrollListItem> FindItemByText(const Ref<TextResource>& text) const;
  Ref<ScrollListItem> FindItemByInfo(const Payload& info) const;
  /// At any depth.
  bool ChildrenContains(const Ref<ScrollListItem>& child) const;

  /// Removes all rows under it, and with `dispose` purges them.
  void Clear(bool dispose);

  void Toggle() override;
  void Expand();
  void Collapse();
};

}  // namespace Quendry
