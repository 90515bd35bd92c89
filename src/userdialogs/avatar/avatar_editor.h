#pragma once

#include <string>

#include "base/xml.h"
#include "controls/dialogs/modal_dialog.h"

namespace Quendry {

class Avatar;
class AvatarTab;
class CheckBox;
class TabControl;

/// The dialog in which an avatar is dressed. The figure follows every choice at once; OK keeps the
/// changes, and any other way out drops them.
class AvatarEditor : public ModalDialog {
 public:
  static constexpr double DialogWidth = 1000;
  static constexpr double DialogHeight = 750;
  static constexpr double ScaleBig = 1.15;
  static constexpr double ScaleSmall = 0.8;

  /// Edits the saved avatar of the current user, or of another.
  void Init(Window& window);
  void Init(Window& window, const Ref<UserIcon>& user);
  /// Edits a copy of `settings` and saves nothing: take the result from `GetAvatar`.
  void Init(Window& window, const XmlDocument& settings, const std::string& userName);
  /// OK copies the result into `avatar`, and saves nothing.
  void Init(Window& window, const Ref<Avatar>& avatar, const std::string& userName);

  static const Ref<TextResource>& DialogTitle();

  /// Queued when the dialog closes after OK.
  const CommandInfo& CommandOk() const { return _commandOk; }
  /// Its settings can still be read and copied after the dialog has closed.
  const Ref<Avatar>& GetAvatar() const { return _avatar; }
  const Ref<TabControl>& Tabs() const { return _tabs; }

  void HideCancelButton();
  /// Shrinks the figure on the page that shows its whole body, and enlarges it on the others.
  void OnSelectTab(const AvatarTab& tab);
  bool HandleCommand(const CommandInfo& command) override;

 private:
  void InitFrame(Window& window);
  void Create(Ref<Avatar> figure);
  void AddPages();
  void AddBodyPage();
  void PlaceFigure();
  void AddButtons();
  void Accept();

  CommandInfo _commandOk = CommandInfo::New();
  CommandInfo _cmdOkPart2 = CommandInfo::New();
  Ref<Avatar> _avatar;
  Ref<Avatar> _original;
  Ref<View> _clip;
  Ref<TabControl> _tabs;
  Ref<AvatarTab> _body;
  Ref<CheckBox> _wheelchair;
  Ref<Button> _ok;
  Ref<Button> _cancel;
};

}  // namespace Quendry
