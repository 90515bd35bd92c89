#pragma once

#include "engine/widgets/dropdown.h"

namespace Engine {

/// Adds an indented line of text in the drop-down's style that fills `parent`.
Ref<TextGraphic> AddDropdownText(const Ref<Node>& parent, const DropdownStyle& style);

/// Builds the open list under the control, or over it where there is more room. Gives the list's
/// outermost node, which covers the screen to catch a tap beside the list.
Ref<Node> MakeDropdownList(Dropdown& dropdown);

}  // namespace Engine
