#pragma once

#include "controls/button.h"
#include "frame/events/handlers.h"

namespace Quendry {

class MenuBar;

/// A tinted icon of the menu bar that queues one of the window's commands.
class MenuBarButton : public Button {
 public:
  void Init(MenuBar& bar, std::string_view embeddedImage, CommandInfo command);
};

/// The icons along the top of a screen: the user's name and log-out on the left; about, the user's
/// guide and settings on the right. It follows the current user and the window's width.
class MenuBar : public NativeSprite, public IUserListener, public IMenuBar {
 public:
  /// In the view's font, without about, and logging out without asking.
  void Init(View& view);
  /// Only the face of `font` is used, and it may be empty.
  void Init(View& view, const Ref<FontDef>& font, bool about, bool askToLogout);

  void OnLayoutButtons() override;
  void UserChanging(const Ref<UserIcon>& newUser) override;
  /// Whether several users are signed in together, who are then labelled as a group.
  bool IsUsingClasses() const;

  void DisableSettings();
  void DisableUserGuide();

  void Purge() override;

 private:
  void CreateUserLabel(const Ref<FontDef>& font);
  Ref<TextResource> LabelFor(const Ref<UserIcon>& user) const;

  Ref<MenuBarButton> _settings;
  Ref<MenuBarButton> _help;
  Ref<MenuBarButton> _about;
  Ref<MenuBarButton> _logout;
  Ref<Text> _userLabel;
};

}  // namespace Quendry
