#pragma once

#include "controls/dialogs/modal_dialog.h"

namespace Vesk {

/// Names the program, its version and the work of others that it uses. A touch on its content
/// closes it.
class About : public ModalDialog {
 public:
  void Init(Window& owner);
  void OnMouseDown(Point mouse, int clicks) override;

 private:
  /// Gives the y below the line.
  double AddLine(const Ref<TextResource>& text, const Ref<FontDef>& font, Color color, double y);
};

}  // namespace Vesk
