/*
 * Shows one picture large above an OK and a Cancel button. Both buttons close the dialog, but OK
 * first hands the picture to the chooser that opened it; other commands go to the base dialog.
 */
#include "userdialogs/pictures/image_select_dialog.h"

#include "controls/dialogs/button_row.h"
#include "frame/window/window.h"
#include "resources/languages/system_language.h"
#include "ui/elements/placement_utils.h"
#include "ui/elements/sprite.h"
#include "userdialogs/pictures/image_chooser_base.h"

namespace Quendry {

void ImageSelectDialog::Init(ImageChooserBase& owner, Ref<SpriteResource> resource) {
  ModalDialog::Init(*owner.GetWindow(), SystemLanguage::Teacher::ImageSelect(), 640, 640);
  SetCloseButton(true);
  _chooser = &owner;
  _resource = std::move(resource);

  const Rect client = ClientBounds();
  // The picture is fitted into 480 by 420 within the top 450 of the client area, which keeps it
  // clear of the buttons below.
  const Rect frame = RectUtils::Centered(480, 420, Rect(client.X, client.Y, client.Width, 450));
  Make<Sprite>(*this, _resource)
      ->PlaceWithBounds(frame, 100, BoundsFit::Fit, BoundsJustify::MiddleCenter);
  _ok = ButtonRow::MakeOk(*this);
  _cancel = ButtonRow::MakeCancel(*this);
  ButtonRow::PlaceRight({_cancel, _ok}, client, {.Side = 25, .Gap = 52, .Bottom = 25});
}

bool ImageSelectDialog::HandleCommand(const CommandInfo& command) {
  if (command == _ok->Command()) {
    // The chooser is held weakly, so if it has gone by now, OK just closes the dialog.
    if (const Ref<ImageChooserBase> chooser = _chooser.Live()) chooser->OnChooseImage(_resource);
  } else if (command != _cancel->Command()) {
    return ModalDialog::HandleCommand(command);
  }
  Close();
  return true;
}

}  // namespace Quendry
