#pragma once

#include "controls/button.h"

namespace Quendry {

/// The standard exit button, whose icon is tinted by its state.
class ExitButton : public Button {
 public:
  void Init(View& view);
  void SetVisualState(ButtonState state) override;
};

}  // namespace Quendry
