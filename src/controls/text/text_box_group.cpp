/*
 * Moves the focus round a list of text boxes, in the order in which they were added. Moving or
 * removing the focus starts from LiveBoxes, which skips boxes that are gone.
 */
#include "controls/text/text_box_group.h"

#include <algorithm>

namespace Quendry {

void TextBoxGroup::AddTextBoxes(const std::vector<Ref<TextBox>>& boxes) {
  _textBoxes.insert(_textBoxes.end(), boxes.begin(), boxes.end());
}

void TextBoxGroup::TabToNextTextBox(bool isShifted) {
  const std::vector<Ref<TextBox>> boxes = LiveBoxes();
  if (boxes.empty()) return;
  const auto current = std::ranges::find_if(boxes, &TextBox::HasFocused);
  if (current == boxes.end()) {
    boxes.front()->Focus();
    return;
  }
  (*current)->RemoveFocus();
  // Going back by one equals going on by size - 1, which avoids a negative index: from box 0 of 3,
  // (0 + 2) % 3 is 2.
  const size_t step = isShifted ? boxes.size() - 1 : 1;
  boxes[(current - boxes.begin() + step) % boxes.size()]->Focus();
}

void TextBoxGroup::RemoveFocusFromAll() {
  for (const Ref<TextBox>& box : LiveBoxes()) box->RemoveFocus();
}

std::vector<Ref<TextBox>> TextBoxGroup::LiveBoxes() const {
  std::vector<Ref<TextBox>> boxes;
  for (const Weak<TextBox>& weak : _textBoxes) {
    if (const Ref<TextBox> box = weak.Live()) boxes.push_back(box);
  }
  return boxes;
}

}  // namespace Quendry
