#pragma once

#include <string>

#include "base/namespaces.h"
#include "base/object.h"

namespace Quendry {
class Results;
class ScrollList;
class ScrollListItem;
class ScrollListTreeItem;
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

/// Removes a row with all under it, and the grouping nodes that this leaves empty.
void Remove(Ref<ScrollListItem> row);

/// False for an empty handle.
bool IsGroupingNode(const Ref<ScrollListItem>& row);

}  // namespace Quendry::ResultsTree
