#pragma once

#include <vector>

#include "controls/text/text_box.h"

namespace Quendry {

/// Text boxes among which the focus goes round. They are held weakly.
class TextBoxGroup {
 public:
  void AddTextBoxes(const std::vector<Ref<TextBox>>& boxes);
  /// Focuses the next box, or the previous one when shifted; the first when none is selected.
  void TabToNextTextBox(bool isShifted);
  void RemoveFocusFromAll();

 private:
  std::vector<Ref<TextBox>> LiveBoxes() const;

  std::vector<Weak<TextBox>> _textBoxes;
};

}  // namespace Quendry
