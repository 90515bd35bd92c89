/*
 * Makes a list row into a tree node that holds no children itself: each lookup asks the list for
 * the rows under it at that moment. A row without a list therefore reads as having none. Expanding
 * and collapsing both go through `Toggle`, which flips the picture, asks the list to keep the row
 * visible and reports an expansion.
 */
#include "controls/lists/scroll_list_tree_item.h"

#include "controls/lists/scroll_list.h"
#include "resources/embedded.h"

namespace Quendry {

const CommandInfo& ScrollListTreeItem::ExpandCommand() {
  static const CommandInfo command = CommandInfo::New();
  return command;
}

double ScrollListTreeItem::IconWidth() {
  return Embedded::TreeClosed()->DefaultSize().Width;
}

void ScrollListTreeItem::Init(RowOwner owner, const Ref<TextResource>& text, Payload info) {
  ScrollListToggle::Init(owner, Embedded::TreeClosed(), Embedded::TreeExpanded(), text,
                         std::move(info));
}

RowSearch::Rows ScrollListTreeItem::Children() const {
  const Ref<ScrollList> list = List();
  return list ? list->ChildrenOf(*this) : RowSearch::Rows();
}

int ScrollListTreeItem::IndexOf(const Ref<ScrollListItem>& child) const {
  return RowSearch::IndexOf(Children(), child.Get());
}

Ref<ScrollListItem> ScrollListTreeItem::ChildAt(int pos) const {
  const RowSearch::Rows children = Children();
  // With three children, 0 to 2 give a row, and -1 or 3 an empty handle.
  return pos >= 0 && pos < std::ssize(children) ? children[pos] : nullptr;
}

Ref<ScrollListItem> ScrollListTreeItem::FindItemByText(const std::string& text) const {
  return RowSearch::ByText(Children(), text);
}

Ref<ScrollListItem> ScrollListTreeItem::FindItemByText(const Ref<TextResource>& text) const {
  return RowSearch::ByText(Children(), text);
}

Ref<ScrollListItem> ScrollListTreeItem::FindItemByInfo(const Payload& info) const {
  return RowSearch::ByInfo(Children(), info);
}

bool ScrollListTreeItem::ChildrenContains(const Ref<ScrollListItem>& child) const {
  const Ref<ScrollList> list = List();
  return list && RowSearch::IndexOf(list->DescendantsOf(*this), child.Get()) >= 0;
}

void ScrollListTreeItem::Clear(bool dispose) {
  // Walks a copy of the rows, so `Remove` can change the list meanwhile. With no list the copy is
  // empty and the body does not run.
  for (const Ref<ScrollListItem>& child : Children()) List()->Remove(child, dispose);
}

void ScrollListTreeItem::Toggle() {
  ScrollListToggle::Toggle();
  if (const Ref<ScrollList> list = List()) list->EnsureItemVisible(this);
  // Tested after the flip, so only a toggle that opened the node queues the command.
  if (IsDown()) QueueOnOwner(ExpandCommand().SubCommand(this));
}

void ScrollListTreeItem::Expand() {
  if (!IsDown()) Toggle();
}

void ScrollListTreeItem::Collapse() {
  if (IsDown()) Toggle();
}

}  // namespace Quendry
