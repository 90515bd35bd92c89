#pragma once

#include <string>

#include "frame/events/handlers.h"
#include "resources/asset_types.h"
#include "ui/widgets/highlight_box.h"

namespace Quendry {

class Button;
class ModalDialog;
class Sprite;

/// A frame in a dialog, in which a picture file is chosen for a user. It starts empty, and nothing
/// is stored before `Save`.
class UserIconPane : public HighlightBox, public ICommandHandler {
 public:
  /// For the current user.
  void Init(ModalDialog& dialog, const Rect& bounds);
  void Init(ModalDialog& dialog, const Rect& bounds, Ref<UserIcon> user, bool addToScanning);

  bool HasIcon() const { return _iconTexture != nullptr; }
  /// Null without a picture.
  const TexturePtr& IconTexture() const { return _iconTexture; }
  /// Raised whenever a picture has been chosen or cleared.
  Event<> IconChanged;

  /// Writes the user's picture, queues `saveCommand` with the new `UserIcon`, and may close the
  /// dialog. When the file cannot be written it says so instead, and gives false.
  bool Save(const CommandInfo& saveCommand, bool close);

  /// The empty name of a cancelled choice changes nothing. Nor does a file that is no picture,
  /// which is logged.
  void OnChooseFile(const std::string& filename);
  void OnClearCommand();
  bool HandleCommand(const CommandInfo& command) override;
  void Purge() override;

 private:
  void SetPicture(TexturePtr texture, Ref<Sprite> shown);

  Weak<ModalDialog> _dialog;
  Ref<UserIcon> _user;
  Ref<Button> _fromFile;
  Ref<Button> _clear;
  Ref<Sprite> _icon;
  TexturePtr _iconTexture;
  Rect _iconBounds;
};

}  // namespace Quendry
