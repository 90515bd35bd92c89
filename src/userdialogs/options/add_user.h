#pragma once

#include "controls/dialogs/input_box.h"

namespace Quendry {

class Avatar;
class AvatarEditor;
class AvatarPane;
class UserIcon;

/// Asks for a new user's name and, in a program with avatars, for a figure. It then creates the
/// user and makes them current. When that fails it says so, and keeps the chosen figure on offer.
class AddUser : public InputBox {
 public:
  enum class AddUserStage { Name, Icon };

  /// `finishCommand` may be null. It is queued when the user has been created, and by the close
  /// button.
  void Init(Window& window, CommandInfo finishCommand);

  AddUserStage Stage() const { return _stage; }
  /// Empty until the name has been accepted.
  const Ref<UserIcon>& Username() const { return _username; }

  void Update() override;
  bool HandleCommand(const CommandInfo& command) override;
  void OnCloseButton() override;
  bool ValidateInput(const std::string& input, Ref<TextResource>& message) override;
  bool OnOk(const std::string& input) override;
  /// In the picture stage this creates the user without an avatar.
  bool OnCancel() override;

 private:
  void SetupIconStage();
  void OnAvatarChosen();
  void Finish();
  void SetCreating(bool creating);
  /// Goes on even when the dialog closes meanwhile. `figure` may be empty.
  Routine AddUserAndImage(Ref<Window> window, Ref<Avatar> figure, bool staysOpen);
  void StoreFirstSettings(Window& window, const Ref<Avatar>& figure);
  /// Saves `source`'s appearance as the new user's avatar.
  void StoreAvatar(Window& window, const Avatar& source);
  void Cleanup();

  AddUserStage _stage = AddUserStage::Name;
  Ref<UserIcon> _username;
  CommandInfo _finishCommand;
  CommandInfo _cmdClose2 = CommandInfo::New();
  Ref<AvatarPane> _avatarChooser;
  Ref<Button> _edit;
  Ref<AvatarEditor> _editor;
  /// The latest pick, or what the editor made of it.
  Ref<Avatar> _figure;
  bool _creating = false;
};

}  // namespace Quendry
