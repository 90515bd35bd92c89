#pragma once

#include "controls/dialogs/modal_dialog.h"
#include "controls/gel_button.h"

namespace Quendry {

/// A dialog for trying out switch scanning by hand: nine buttons, some alone, some in groups that
/// are scanned in line, and the last three in a box.
class ScanTest : public ModalDialog {
 public:
  void Init(Window& window);

 private:
  void AddRow(ScanGroup& group, GelColor color, int buttons);

  int _rows = 0;
  int _buttons = 0;
};

}  // namespace Quendry
