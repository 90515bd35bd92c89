#pragma once

#include "controls/dialogs/modal_dialog.h"

namespace Quendry {

class ImageChooserBase;

/// Shows one picture of a chooser large. OK chooses it, and Cancel leads back to the chooser.
class ImageSelectDialog : public ModalDialog {
 public:
  void Init(ImageChooserBase& owner, Ref<SpriteResource> resource);
  bool HandleCommand(const CommandInfo& command) override;

 private:
  Weak<ImageChooserBase> _chooser;
  Ref<SpriteResource> _resource;
  Ref<Button> _ok;
  Ref<Button> _cancel;
};

}  // namespace Quendry
