#pragma once

#include "controls/dialogs/message_box.h"
#include "controls/effects/firework_display.h"

namespace Quendry {

/// A message box with fireworks all over it.
class Fireworks : public MessageBox {
 public:
  void Init(Window& owner, const Ref<TextResource>& title, const Ref<TextResource>& message,
            CommandInfo okCommand);

  const Ref<FireworkDisplay>& GetFireworkDisplay() const { return _display; }
  void Purge() override;

 private:
  Ref<FireworkDisplay> _display;
};

}  // namespace Quendry
