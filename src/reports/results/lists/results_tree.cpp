/*
 * Finds or creates the nodes that group records by date, or by activity and category, and removes
 * rows together with the groups they leave empty. A node is recognised by its displayed text and
 * its place in the tree, so no separate index has to be kept in step with the list. Whoever fills
 * a list asks for the record's node first and then adds the record's row under it.
 */
#include "reports/results/lists/results_tree.h"

#include "base/strings.h"
#include "controls/dialogs/message_box.h"
#include "controls/lists/scroll_list.h"
#include "controls/lists/scroll_list_tree_item.h"
#include "data/tree/results.h"
#include "resources/languages/system_language.h"
#include "resources/text_resource.h"

namespace Quendry::ResultsTree {
namespace {

// Text alone does not decide: a record's row with the same caption carries info and is not taken
// for a group.
bool IsNodeNamed(const Ref<ScrollListItem>& row, const std::string& text) {
  return IsGroupingNode(row) && row->GetText()->Text() == text;
}

Ref<ScrollListTreeItem> GetNodeBelow(ScrollListTreeItem& node, const std::string& text) {
  for (const Ref<ScrollListItem>& row : node.List()->DescendantsOf(node)) {
    if (IsNodeNamed(row, text)) return row.As<ScrollListTreeItem>();
  }
  return Make<ScrollListTreeItem>(node, Make<TextResource>(text));
}

}  // namespace

bool IsGroupingNode(const Ref<ScrollListItem>& row) {
  return row.Is<ScrollListTreeItem>() && !row->Info().HasValue();
}

Ref<ScrollListTreeItem> GetTopNode(ScrollList& list, const std::string& text) {
  for (int index = 0; index < list.Count(); ++index) {
    const Ref<ScrollListItem> row = list.Item(index);
    // Rows with a parent are passed over, so a category part that reads like an activity is not
    // taken for the activity's own node.
    if (!row->ParentItem() && IsNodeNamed(row, text)) return row.As<ScrollListTreeItem>();
  }
  return Make<ScrollListTreeItem>(list, Make<TextResource>(text));
}

Ref<ScrollListTreeItem> GetActivityNode(ScrollList& list, const std::string& activity,
                                        const std::string& category) {
  Ref<ScrollListTreeItem> node = GetTopNode(list, activity);
  if (category.empty()) return node;
  // Each pass goes one level down: activity "Reading" with category "Unit/Lesson" gives Reading,
  // then Unit, then Lesson, and the Lesson node is returned.
  for (const std::string& part : Split(category, '/')) node = GetNodeBelow(*node, part);
  return node;
}

Ref<ScrollListTreeItem> GetTreeNode(ScrollList& list, const Results& record, bool sortByDate) {
  if (sortByDate) return GetTopNode(list, record.GetDateString(/*withTime=*/false));
  return GetActivityNode(list, record.Activity(), record.Category());
}

Ref<ScrollListTreeItem> NodeFinder::NodeOf(const Results& record) {
  auto key = _sortByDate ? std::pair{record.GetDateString(/*withTime=*/false), std::string()}
                         : std::pair{record.Activity(), record.Category()};
  // The handle is tested as well as the key, because the initial empty key equals that of a record
  // with neither activity nor category, for which there would be no node yet.
  if (!_last || key != _lastKey) {
    _last = GetTreeNode(_list, record, _sortByDate);
    _lastKey = std::move(key);
  }
  return _last;
}

std::vector<Ref<ScrollListItem>> WithDescendants(const Ref<ScrollListItem>& row) {
  const auto node = row.As<ScrollListTreeItem>();
  // A row that is not a tree item has nothing under it, so the result is just the row.
  auto rows = node ? row->List()->DescendantsOf(*node) : std::vector<Ref<ScrollListItem>>();
  rows.push_back(row);
  return rows;
}

void AskToDelete(Window& window, bool all, const std::string& rowText, const CommandInfo& yes) {
  namespace Teacher = SystemLanguage::Teacher;
  const auto& question = all ? Teacher::ConfirmDeleteAll() : Teacher::ConfirmDelete();
  const auto box =
      Make<MessageBox>(window, Teacher::DeleteResults(), question->ReplaceText("{0}", rowText), yes,
                       CommandInfo::New(), MessageBox::Wording::OkCancel);
  box->RemoveButtonsFromScanning();
}

void Remove(Ref<ScrollListItem> row) {
  // Climbs as long as the row is its group's only child. If Reading, Unit and Lesson lead to a
  // single record, Reading itself is removed. The climb ends at a group with other children, at a
  // parent that carries info, or at the top level.
  while (IsGroupingNode(row->ParentItem()) && row->ParentItem()->Children().size() == 1) {
    row = row->ParentItem();
  }
  row->List()->Remove(row, /*dispose=*/true);
}

}  // namespace Quendry::ResultsTree
