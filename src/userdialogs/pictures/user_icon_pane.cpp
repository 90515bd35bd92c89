/*
 * Lets a picture file be picked, previewed and stored for one user. A chosen file and the Clear
 * button both end in `SetPicture`, which keeps the preview, the texture and the Clear button in
 * step and then raises `IconChanged`. `Save` passes the texture to the user manager. The buttons
 * and the preview are made in the dialog rather than in this frame, so `Purge` has to remove them
 * itself.
 */
#include "userdialogs/pictures/user_icon_pane.h"

#include "base/files.h"
#include "controls/dialogs/file_chooser.h"
#include "controls/dialogs/modal_dialog.h"
#include "controls/gel_button.h"
#include "frame/scanning/scan_group.h"
#include "frame/window/window.h"
#include "resources/languages/system_language.h"
#include "ui/elements/sprite.h"
#include "userdialogs/save_error.h"
#include "users/user_manager.h"

namespace Quendry {
namespace {

constexpr int kContentZ = 1000;
constexpr double kMargin = 10;

}  // namespace

void UserIconPane::Init(ModalDialog& dialog, const Rect& bounds) {
  Init(dialog, bounds, dialog.GetWindow()->User(), false);
}

void UserIconPane::Init(ModalDialog& dialog, const Rect& bounds, Ref<UserIcon> user,
                        bool addToScanning) {
  HighlightBox::Init(dialog, bounds.Width, bounds.Height, Colors::Gray, 1, HighlightBoxStyle::Line);
  SetLocation(bounds.Location());
  _dialog = &dialog;
  _user = std::move(user);

  namespace Teacher = SystemLanguage::Teacher;
  _fromFile = Make<GelButton>(dialog, GelColor::Yellow, ButtonStyle::Pill, Teacher::FromFile());
  _clear = Make<GelButton>(dialog, GelColor::Blue, ButtonStyle::Pill, Teacher::Clear());
  _clear->SetActive(false);
  if (addToScanning) {
    dialog.Scanning()->Add(_fromFile);
    dialog.Scanning()->Add(_clear);
  }

  // Puts three eighths of the free width to the left of the buttons. With a width of 600 and
  // buttons of 200, that is 1.5 * 400 / 4 = 150.
  const double column = bounds.X + 1.5 * (bounds.Width - _fromFile->Width()) / 4;
  // Spaced as for three rows with four equal gaps, of which the two buttons take the upper two. A
  // height of 300 with buttons of 60 gives (300 - 180) / 4 = 30.
  const double gap = (bounds.Height - 3 * _fromFile->Height()) / 4;
  _fromFile->Place(column, bounds.Y + gap, kContentZ);
  _clear->Place(column, _fromFile->Bounds().Bottom() + gap, kContentZ);
  // The preview gets the room from the buttons' right edge to the corner of the frame, less the
  // margin on every side.
  _iconBounds = Rect(Point(_fromFile->Bounds().Right(), bounds.Y), bounds.BottomRight())
                    .InflateRect(-kMargin);
}

bool UserIconPane::HandleCommand(const CommandInfo& command) {
  if (command == _fromFile->Command()) {
    // The pane may be gone by the time a file is chosen. The weak reference does not keep it
    // alive, and the answer is then dropped.
    FileChooser::GetImageFile(
        [pane = Weak(this)](const std::string& filename) {
          if (pane.Live()) pane->OnChooseFile(filename);
        },
        "");
  } else if (command == _clear->Command()) {
    OnClearCommand();
  } else {
    return false;
  }
  return true;
}

void UserIconPane::OnChooseFile(const std::string& filename) {
  if (filename.empty()) return;
  const auto picture = Make<SpriteResource>(filename);
  const TexturePtr texture = picture->BitmapSource();
  // Returning before `SetPicture` keeps the picture that was chosen earlier.
  if (!texture) return;
  const Ref<Sprite> shown = Canvas::GetScaledToFit(*_dialog.Lock(), picture, _iconBounds.Width,
                                                   _iconBounds.Height, /*resize=*/true);
  shown->PlaceWithBounds(_iconBounds, kContentZ, BoundsFit::None, BoundsJustify::MiddleCenter);
  SetPicture(texture, shown);
}

void UserIconPane::OnClearCommand() {
  SetPicture(nullptr, nullptr);
}

// The old preview is purged before its reference is replaced, since nothing here could reach it
// afterwards. The event comes last because its listeners ask `HasIcon`, which must already give
// the new answer.
void UserIconPane::SetPicture(TexturePtr texture, Ref<Sprite> shown) {
  if (_icon) _icon->Purge();
  _icon = std::move(shown);
  _iconTexture = std::move(texture);
  _clear->SetActive(HasIcon());
  IconChanged();
}

bool UserIconPane::Save(const CommandInfo& saveCommand, bool close) {
  const Ref<Window> window = GetWindow();
  // Only a `FileError` is turned into a message; other exceptions pass to the caller. The command
  // is queued after the icon has been stored, so a failed save queues nothing.
  try {
    const Ref<UserIcon> saved = window->GetUserManager()->SetUsersIcon(_user, _iconTexture, true);
    if (saveCommand) window->QueueCommand(saveCommand.SubCommand(saved));
  } catch (const FileError& failure) {
    ShowSaveError(*window, "User Icon", failure.what());
    return false;
  }
  if (close) _dialog->Close();
  return true;
}

void UserIconPane::Purge() {
  if (_icon) _icon->Purge();
  _fromFile->Purge();
  _clear->Purge();
  HighlightBox::Purge();
}

}  // namespace Quendry
