#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/namespaces.h"
#include "base/object.h"

namespace Quendry {
class CommandInfo;
class Results;
class ScrollList;
class ScrollListItem;
class ScrollListTreeItem;
class Window;
}  // namespace Quendry

/// The nodes that group the rows of a results list. They carry no info.
namespace Quendry::ResultsTree {

/// The top-level node with that text, added when there is none.
Ref<ScrollListTreeItem> GetTopNode(ScrollList& list, const std::string& text);
/// The node of an activity, and below it one for each part of a category such as "Unit/Lesson".
Ref<ScrollListTreeItem> GetActivityNode(ScrollList& list, const std::string& activity,
                                        const std::string& category);
/// The node under which a record's row goes.
Ref<ScrollListTreeItem> GetTreeNode(ScrollList& list, const Results& record, bool sortByDate);

/// Gives each record of a list that is being filled the node of `GetTreeNode`, at once when it is
/// that of the record before, as it mostly is in a sorted list. Nothing may be removed meanwhile.
class NodeFinder {
 public:
  NodeFinder(ScrollList& list, bool sortByDate) : _list(list), _sortByDate(sortByDate) {}

  Ref<ScrollListTreeItem> NodeOf(const Results& record);

 private:
  ScrollList& _list;
  bool _sortByDate;
  /// The date, or the activity and the category.
  std::pair<std::string, std::string> _lastKey;
  Ref<ScrollListTreeItem> _last;
};

/// All rows under a row, and then the row itself.
std::vector<Ref<ScrollListItem>> WithDescendants(const Ref<ScrollListItem>& row);

/// Asks whether to delete the row with that text, or `all` of a group. No switch can answer.
void AskToDelete(Window& window, bool all, const std::string& rowText, const CommandInfo& yes);

/// Removes a row with all under it, and the grouping nodes that this leaves empty.
void Remove(Ref<ScrollListItem> row);

/// False for an empty handle.
bool IsGroupingNode(const Ref<ScrollListItem>& row);

}  // namespace Quendry::ResultsTree
