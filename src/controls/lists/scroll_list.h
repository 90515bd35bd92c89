#pragma once

#include <string>
#include <vector>

#include "controls/lists/scroll_box.h"
#include "controls/lists/scroll_list_item.h"

namespace Quendry {

class Button;
class ScrollListTreeItem;

/// A column of rows, or a tree of them, with one selected row. Rows join it as they are made:
///
///     _names = Make<ScrollList>(*this, 300, 400);
///     Make<ScrollListItem>(*_names, Make<TextResource>("Ann"), user);
///     if (command == _names->SelectionCommand()) Show(_names->SelectedItem());
///
/// An index without a row gives none or false, and changes nothing.
class ScrollList : public ScrollBox {
 public:
  void Init(View& owner, Ref<FontDef> font, double width, double height);
  void Init(View& owner, double width, double height);

  // Rows, in the order shown. A node's descendants follow it directly.

  int Count() const { return static_cast<int>(_items.size()); }
  Ref<ScrollListItem> GetItem(int index) const;
  Ref<ScrollListItem> Item(int index) const { return GetItem(index); }
  /// -1 for a stranger.
  int IndexOf(const Ref<ScrollListItem>& item) const;
  bool Contains(const Ref<ScrollListItem>& item) const { return IndexOf(item) >= 0; }
  std::vector<Ref<ScrollListItem>> ChildrenOf(const ScrollListTreeItem& tree) const;
  std::vector<Ref<ScrollListItem>> DescendantsOf(const ScrollListTreeItem& tree) const;

  /// The first row with that `Display`, that very text resource, or that very info.
  Ref<ScrollListItem> FindItemByText(const std::string& text) const;
  Ref<ScrollListItem> FindItemByText(const Ref<TextResource>& text) const;
  Ref<ScrollListItem> FindItemByInfo(const Payload& info) const;

  /// A row calls one of these two when it is made.
  void Add(const Ref<ScrollListItem>& item);
  void AddChild(const ScrollListTreeItem& tree, const Ref<ScrollListItem>& child);
  void MoveInList(const Ref<ScrollListItem>& item, int pos);

  /// Takes out a row with its descendants, and with `dispose` purges them. If the selection was
  /// among them, it passes to the row that takes their place, or else to the last.
  bool Remove(const Ref<ScrollListItem>& item, bool dispose);
  bool Remove(int pos, bool dispose);
  void RemoveSelected() { Remove(SelectedIndex(), true); }
  /// Purges every row, and reports that nothing is selected.
  void Clear();

  /// Either order is applied by the next `Add`. Rows under a node stay under it, as they are.
  bool Sort() const { return _sorted; }
  void SetSort(bool sort) { _sorted = sort; }
  bool SortDescending() const { return _sortDescending; }
  void SetSortDescending(bool sort) { _sortDescending = sort; }

  // Selection

  const Ref<ScrollListItem>& SelectedItem() const { return _selectedItem; }
  /// Brings the row into view. Queues `SelectionCommand` unless that row is selected already.
  void SetSelectedItem(const Ref<ScrollListItem>& item);
  int SelectedIndex() const { return IndexOf(_selectedItem); }
  void SetSelectedIndex(int index);
  const CommandInfo& SelectionCommand() const { return _selectionCommand; }
  void SetSelectionCommand(CommandInfo command) { _selectionCommand = std::move(command); }

  /// Whether a tap selects a row. Switching it off clears the selection.
  bool WantsSelection() const { return _wantsSelection; }
  void SetWantsSelection(bool wants);
  /// Whether a tap selects a node even so.
  bool WantsTreeSelection() const { return _wantsTreeSelection; }
  void SetWantsTreeSelection(bool wants) { _wantsTreeSelection = wants; }
  /// The button that a tap on the selected row clicks.
  Ref<Button> DoubleClickHandler() const { return _doubleClickHandler.Live(); }
  void SetDoubleClickHandler(const Ref<Button>& button);
  /// A row was tapped. Where it can be selected, the first tap selects it and the next toggles it.
  void OnClickItem(const Ref<ScrollListItem>& item);

  // Display

  /// Every node.
  void Expand();
  void Collapse();
  void Refresh() { UpdateContent(); }
  /// Scrolls, by the end of the next late pass, the least distance that shows the row. A row that
  /// has been purged by then leaves the list where it is.
  void EnsureItemVisible(const Ref<ScrollListItem>& item);
  void EnsureItemVisible(int pos);
  /// The same, measured now. A stranger counts as standing at the top.
  void CenterToItem(const Ref<ScrollListItem>& item);

  void LateUpdate() override;
  void OnDestroy() override;

 protected:
  void OnUpdateContent() override;

 private:
  /// The index after the last descendant of the row at `index`.
  int SubtreeEnd(int index) const;
  void Insert(int index, const Ref<ScrollListItem>& item);
  void SortItems();
  /// Ends the stay of rows that have been taken out of `_items`.
  static void Release(const std::vector<Ref<ScrollListItem>>& rows, bool dispose);
  void SetAllExpanded(bool expanded);
  /// Makes the visuals that are still to be made of the shown rows within a view's height of the
  /// view, wherever the next layout may leave it.
  void MakeVisualsInReach();

  std::vector<Ref<ScrollListItem>> _items;
  Ref<ScrollListItem> _selectedItem;
  Weak<ScrollListItem> _ensureVisible;
  Weak<Button> _doubleClickHandler;
  CommandInfo _selectionCommand = CommandInfo::New();
  bool _sorted = false;
  bool _sortDescending = false;
  bool _wantsSelection = true;
  bool _wantsTreeSelection = false;
  /// Whether a row may still be without its visual, and where the view was when that was asked.
  bool _hasRowsToMake = false;
  bool _reachChanged = false;
  double _madeAtOffset = 0;
};

}  // namespace Quendry
