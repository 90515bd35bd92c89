/*
 * Keeps a list, or a tree, as one flat vector of rows in display order, where a row's descendants
 * are the deeper rows directly after it. Adding, removing and expanding rows ask for a content
 * update, which `OnUpdateContent` carries out in the late pass: it hides what lies under collapsed
 * nodes, sizes the rows, puts their scene nodes in order and scrolls to the row that waits to be
 * shown. `LateUpdate` then makes the visuals of deferred rows near the view. A row's `_isListed`
 * has to agree with its place in `_items`, since lookups test it first.
 */
#include "controls/lists/scroll_list.h"

#include <algorithm>
#include <climits>

#include "controls/button.h"
#include "controls/lists/scroll_list_tree_item.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/node.h"
#include "frame/logs/error.h"
#include "resources/embedded.h"

namespace Quendry {

using Rows = std::vector<Ref<ScrollListItem>>;

void ScrollList::Init(View& owner, Ref<FontDef> font, double width, double height) {
  ScrollBox::Init(owner, std::move(font), Size(width, height), /*scrollHorizontal=*/false,
                  /*scrollVertical=*/true);
  Content()->SetHeight(-1);
  Content()->SceneObject()->Add<Engine::LayoutGroup>(Engine::Axis::Vertical);

  SetScrollBack(Embedded::GetEmbeddedSprite("box2.png"));
  SetScrollBackColor(Colors::White);
  SetScrollHandle(Embedded::GetEmbeddedSprite("box1.png"));
  SetScrollHandleColor(Colors::White);
  SetHandlePadding(0);
}

void ScrollList::Init(View& owner, double width, double height) {
  ScrollList::Init(owner, nullptr, width, height);
}

Ref<ScrollListItem> ScrollList::GetItem(int index) const {
  return index >= 0 && index < Count() ? _items[index] : nullptr;
}

// The flag only says that some list holds the row, so a row of another list passes it and gets its
// -1 from the search.
int ScrollList::IndexOf(const Ref<ScrollListItem>& item) const {
  return item && item->_isListed ? RowSearch::IndexOf(_items, item.Get()) : -1;
}

Rows ScrollList::ChildrenOf(const ScrollListTreeItem& tree) const {
  Rows rows = DescendantsOf(tree);
  std::erase_if(rows, [&](const auto& row) { return row->TreeLevel() != tree.TreeLevel() + 1; });
  return rows;
}

Rows ScrollList::DescendantsOf(const ScrollListTreeItem& tree) const {
  const int index = RowSearch::IndexOf(_items, &tree);
  if (index < 0) return {};
  return {_items.begin() + index + 1, _items.begin() + SubtreeEnd(index)};
}

// With levels 1, 2, 3, 2, 1 the end for index 0 is 4 and for index 1 it is 3; a row without
// descendants gives `index + 1`. The index must be valid, as `at` throws otherwise.
int ScrollList::SubtreeEnd(int index) const {
  const int level = _items.at(index)->TreeLevel();
  int end = index + 1;
  while (end < Count() && _items[end]->TreeLevel() > level) ++end;
  return end;
}

Ref<ScrollListItem> ScrollList::FindItemByText(const std::string& text) const {
  return RowSearch::ByText(_items, text);
}

Ref<ScrollListItem> ScrollList::FindItemByText(const Ref<TextResource>& text) const {
  return RowSearch::ByText(_items, text);
}

Ref<ScrollListItem> ScrollList::FindItemByInfo(const Payload& info) const {
  return RowSearch::ByInfo(_items, info);
}

void ScrollList::Add(const Ref<ScrollListItem>& item) {
  Insert(Count(), item);
  if (_sorted || _sortDescending) SortItems();
}

// The child goes behind all the node's descendants, so it becomes its last child. If the node is
// not in the list, the child goes to the end.
void ScrollList::AddChild(const ScrollListTreeItem& tree, const Ref<ScrollListItem>& child) {
  const int index = RowSearch::IndexOf(_items, &tree);
  Insert(index < 0 ? Count() : SubtreeEnd(index), child);
}

// A row that is already listed keeps its place. Only a row without a visual starts the search in
// `LateUpdate`, so a list of finished rows never pays for it.
void ScrollList::Insert(int index, const Ref<ScrollListItem>& item) {
  if (item->_isListed) return;
  item->SetParent(Content()->SceneObject(), /*useContentSizeFitter=*/false);
  if (IsGone()) return;
  item->_isListed = true;
  _items.insert(_items.begin() + index, item);
  if (!item->Visual()) _hasRowsToMake = true;
  UpdateContent();
}

// Sorts whole subtrees by their top rows: B, its child b, then A becomes A, B, b. Equal rows keep
// their order, and ascending wins when both orders are set.
void ScrollList::SortItems() {
  std::vector<Rows> subtrees;
  for (int index = 0; index < Count(); index = SubtreeEnd(index)) {
    subtrees.emplace_back(_items.begin() + index, _items.begin() + SubtreeEnd(index));
  }
  std::ranges::stable_sort(subtrees, [this](const Rows& a, const Rows& b) {
    const int order = a.front()->CompareTo(*b.front());
    return _sorted ? order < 0 : order > 0;
  });

  _items.clear();
  for (const Rows& rows : subtrees) _items.insert(_items.end(), rows.begin(), rows.end());
}

// `pos` is the index that the row has afterwards: in A B C D, moving A to 2 gives B C A D. The
// extra reference keeps the row alive, and `item` may itself refer into `_items`, where the erase
// would shift it.
void ScrollList::MoveInList(const Ref<ScrollListItem>& item, int pos) {
  const int index = IndexOf(item);
  if (index < 0 || !GetItem(pos)) return;
  const Ref<ScrollListItem> moved = item;
  _items.erase(_items.begin() + index);
  _items.insert(_items.begin() + pos, moved);
  Error::WriteLine("{}    {}", pos, IndexOf(moved) == pos ? "True" : "False");
  UpdateContent();
}

bool ScrollList::Remove(const Ref<ScrollListItem>& item, bool dispose) {
  return Remove(IndexOf(item), dispose);
}

bool ScrollList::Remove(int pos, bool dispose) {
  if (!GetItem(pos)) return false;
  // This also asks for the content update that the removal needs.
  EnsureItemVisible(pos);

  const auto first = _items.begin() + pos;
  const auto end = _items.begin() + SubtreeEnd(pos);
  const Rows removed(first, end);
  _items.erase(first, end);

  const bool hadSelection = RowSearch::IndexOf(removed, _selectedItem.Get()) >= 0;
  if (hadSelection) std::exchange(_selectedItem, nullptr)->SetSelected(false);
  Release(removed, dispose);
  // If the last of five rows goes, index 4 becomes 3. In an emptied list it becomes -1, which
  // selects nothing.
  if (hadSelection) SetSelectedIndex(std::min(pos, Count() - 1));
  return true;
}

void ScrollList::Clear() {
  SetSelectedItem(nullptr);
  Release(std::exchange(_items, {}), /*dispose=*/true);
  UpdateContent();
}

void ScrollList::Release(const Rows& rows, bool dispose) {
  // Purging a row calls `Remove` on its list again. With the flag off and the row out of `_items`,
  // that call finds nothing and returns, so the flags must be cleared first.
  for (const Ref<ScrollListItem>& row : rows) row->_isListed = false;
  for (const Ref<ScrollListItem>& row : rows) {
    row->SetActive(false);
    if (dispose) row->Purge();
  }
}

// A stranger leaves the selection as it was, yet the command is still queued. So it is for null,
// even when nothing was selected.
void ScrollList::SetSelectedItem(const Ref<ScrollListItem>& item) {
  if (item && item == _selectedItem) return;
  if (_selectedItem) _selectedItem->SetSelected(false);
  if (!item || Contains(item)) _selectedItem = item;
  if (_selectedItem) {
    _selectedItem->SetSelected(true);
    EnsureItemVisible(_selectedItem);
  }
  QueueOnOwner(_selectionCommand);
}

void ScrollList::SetSelectedIndex(int index) {
  if (const Ref<ScrollListItem> item = GetItem(index)) SetSelectedItem(item);
}

void ScrollList::SetWantsSelection(bool wants) {
  _wantsSelection = wants;
  if (!wants) SetSelectedItem(nullptr);
}

void ScrollList::SetDoubleClickHandler(const Ref<Button>& button) {
  _doubleClickHandler = button;
}

// With selection on, the first tap on a node selects it, the second toggles it. With selection
// off, a node that cannot be selected toggles at once, and a tap on a plain row does nothing.
void ScrollList::OnClickItem(const Ref<ScrollListItem>& item) {
  const bool selectable = _wantsSelection || (_wantsTreeSelection && item.Is<ScrollListTreeItem>());
  if (selectable && item != _selectedItem) {
    SetSelectedItem(item);
  } else if (const auto toggle = item.As<ScrollListToggle>()) {
    toggle->Toggle();
  } else if (const auto button = DoubleClickHandler(); button && _wantsSelection) {
    button->Click(/*longPress=*/false);
  }
}

void ScrollList::Expand() {
  SetAllExpanded(true);
}

void ScrollList::Collapse() {
  SetAllExpanded(false);
}

void ScrollList::SetAllExpanded(bool expanded) {
  // The loop runs over a copy, so a toggle that changed `_items` could not invalidate it.
  for (const Ref<ScrollListItem>& row : Rows(_items)) {
    const auto node = row.As<ScrollListTreeItem>();
    if (node && node->IsDown() != expanded) node->Toggle();
  }
  UpdateContent();
}

void ScrollList::EnsureItemVisible(const Ref<ScrollListItem>& item) {
  _ensureVisible = item;
  UpdateContent();
}

void ScrollList::EnsureItemVisible(int pos) {
  if (const Ref<ScrollListItem> item = GetItem(pos)) EnsureItemVisible(item);
}

void ScrollList::CenterToItem(const Ref<ScrollListItem>& item) {
  if (!item) return;
  double offset = 0;
  const int index = IndexOf(item);
  // Hidden rows take no room: with heights 20, 20 (hidden) and 30 above it, the row starts at 50.
  for (int above = 0; above < index; ++above) {
    if (_items[above]->SceneObject()->ActiveSelf()) offset += _items[above]->Height();
  }
  SetContentFocus({0, offset, Width(), item->Height()}, /*forceFocusToOrigin=*/false);
}

void ScrollList::OnUpdateContent() {
  // A collapsed node lowers this limit to its own level, and the next row at that level or above
  // lifts it again. With levels 1, 2 (collapsed), 3, 2, the third row is hidden and the fourth
  // shown.
  int deepestShownLevel = INT_MAX;
  double contentHeight = 0;
  double widest = 0;
  std::vector<Ref<Engine::Node>> nodes;
  nodes.reserve(_items.size());

  for (const Ref<ScrollListItem>& row : _items) {
    const bool shown = row->TreeLevel() <= deepestShownLevel;
    row->SetActive(shown);
    nodes.push_back(row->SceneObject());
    if (!shown) continue;

    contentHeight += row->Height();
    widest = std::max(widest, row->PreferredWidth());
    const auto node = row.As<ScrollListTreeItem>();
    deepestShownLevel = node && !node->IsDown() ? row->TreeLevel() : INT_MAX;
  }

  // The rows, and the selection's bar with them, end at the scroll bar, or at the list's edge
  // while the bar is hidden and the view takes its room.
  const double rowWidth = Width() - (ShowsVerticalBar(contentHeight) ? ScrollbarSize() : 0);
  for (const Ref<ScrollListItem>& row : _items) row->SetWidth(rowWidth);
  // Sorting and moving change only `_items`; here the scene nodes take over that order.
  Content()->SceneObject()->MoveChildrenToEnd(nodes);
  Content()->SetWidth(std::max(rowWidth, widest));
  // This has to follow the loop above, because the offset counts active rows only. Taking the wish
  // out keeps later updates from scrolling back to it.
  CenterToItem(std::exchange(_ensureVisible, {}).Live());
  _reachChanged = true;
}

void ScrollList::LateUpdate() {
  // The base pass comes first, as it may run `OnUpdateContent`, which decides what is shown and
  // sets `_reachChanged`.
  ScrollBox::LateUpdate();
  if (!_hasRowsToMake || Destroyed()) return;
  if (_reachChanged || ContentOffsetY() != _madeAtOffset) MakeVisualsInReach();
}

void ScrollList::MakeVisualsInReach() {
  struct Span {
    const Ref<ScrollListItem>* row;
    double top;
    double bottom;
  };
  std::vector<Span> unmade;
  bool hiddenUnmade = false;
  double contentHeight = 0;
  for (const Ref<ScrollListItem>& row : _items) {
    const bool shown = row->SceneObject()->ActiveSelf();
    const double top = contentHeight;
    if (shown) contentHeight += row->Height();
    if (row->Visual()) continue;
    if (shown) {
      unmade.push_back({&row, top, contentHeight});
    } else {
      hiddenUnmade = true;
    }
  }

  // The view moves by less than its height in a frame, and a content that has shrunk pulls it back
  // within range in the coming layout.
  const double offset = ContentOffsetY();
  // In a view 100 high at offset 300, content shrunk to 250 gives 150 here, so rows between 50 and
  // 500 are made. The inner `max` keeps the upper bound from falling below 0 when all fits.
  const double inRange = std::clamp(offset, 0.0, std::max(contentHeight - Height(), 0.0));
  const double from = std::min(offset, inRange) - Height();
  const double to = std::max(offset, inRange) + 2 * Height();
  Rows due;
  for (const Span& span : unmade) {
    if (span.bottom > from && span.top < to) due.push_back(*span.row);
  }
  // The state is settled before any maker runs, so that what a maker changes in the list is not
  // overwritten. Hidden rows without a visual keep the flag up until they are shown. `due` holds
  // its own references for the same reason.
  _hasRowsToMake = hiddenUnmade || due.size() < unmade.size();
  _reachChanged = false;
  _madeAtOffset = offset;
  for (const Ref<ScrollListItem>& row : due) row->MakeVisual();
}

void ScrollList::OnDestroy() {
  // A row purged after this no longer finds itself in the list, so its call to `Remove` changes
  // nothing.
  _items.clear();
  _selectedItem.Reset();
  ScrollBox::OnDestroy();
}

}  // namespace Quendry
