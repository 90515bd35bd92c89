/*
 * Moves the selection between weakly held nodes, telling the old one before the new one, while a
 * flag turns Select calls made by those handlers into no-ops.
 */
#include "engine/input/selection.h"

#include "engine/input/roles.h"

namespace Engine {

Ref<Node> Selection::Selected() const {
  return _selected.Live();
}

void Selection::Select(const Ref<Node>& node) {
  const Ref<Node> previous = Selected();
  if (_changing || node == previous) return;
  _changing = true;
  Send(previous, &ISelectionHandler::OnDeselect);
  _selected = node;
  Send(node, &ISelectionHandler::OnSelect);
  _changing = false;
}

void Selection::Clear() {
  Select({});
}

}  // namespace Engine
