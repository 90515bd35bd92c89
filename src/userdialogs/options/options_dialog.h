#pragma once

#include "controls/dialogs/modal_dialog.h"
#include "controls/gel_button.h"

namespace Quendry {

class CheckBox;
class DropList;
class SystemPreferences;
class TextBox;

/// The teacher's home: the device's users and its rules for signing in. Open it only behind a
/// `TeacherPasswordBox`. Whoever is selected in it is the window's current user. OK and the close
/// button both save, and lead to the login dialog.
class OptionsDialog : public ModalDialog, public ICloseListener {
 public:
  static constexpr int OptionsWidth = 900;
  static constexpr int OptionsHeight = 700;

  /// Deletes the selected user without asking.
  static const CommandInfo& CommandDelete();

  void Init(Window& window);

  void Update() override;
  void OnActivate() override;
  bool HandleCommand(const CommandInfo& command) override;
  /// False while the teacher is told that the password has been removed.
  bool OnClosing() override;
  void ViewClosing(View& view) override;

 private:
  SystemPreferences& Device() const;

  // Building, in options_dialog_layout.cpp
  double Margin() const;
  void AddControls();
  Rect AddUserBox();
  void AddUserButtons(const Rect& box);
  void AddPlexaControls();
  void AddSignInRules(Point start);
  Ref<Button> MakeButton(GelColor color, ButtonStyle style, const Ref<TextResource>& caption,
                         const Ref<TextResource>& help);
  /// Moves `row` on to the row below.
  Ref<CheckBox> AddCheckBox(const Ref<TextResource>& caption, const Ref<TextResource>& help,
                            Point& row, double indent = 0);
  void CenterUnderAddAndDelete(Button& button, double y) const;

  void LoadSystemPrefs();
  void SaveSystemPrefs();
  void UpdateUserList();
  void OnChangeUser();
  void LoadUserImage();
  void DeleteSelectedUser();
  void UpdateUsageButton();
  void UpdateSecureLogout();
  bool HasUsers() const;
  bool HandleUserCommand(const CommandInfo& command);
  bool HandlePlexaCommand(const CommandInfo& command);
  /// In options_dialog_reports.cpp.
  bool HandleReportCommand(const CommandInfo& command);
  void SignOutOfPlexa();

  Ref<DropList> _users;
  Ref<Button> _add;
  Ref<Button> _delete;
  Ref<Button> _settings;
  Ref<Button> _ok;
  Ref<CheckBox> _chkTypeUsername;
  Ref<CheckBox> _chkGuestLogins;
  Ref<CheckBox> _chkTrackUsage;

  // Each of these is empty where the device or the program has no use for it.
  Ref<NativeElement> _image;
  Ref<Button> _results;
  Ref<Button> _usage;
  Ref<Button> _debug;
  Ref<TextBox> _teacherPassword;
  Ref<CheckBox> _chkSecureLogout;
  Ref<CheckBox> _chkFullscreen;

  CommandInfo _cmdLoginPlexa = CommandInfo::New();
  CommandInfo _cmdLoginPlexaConfirmed = CommandInfo::New();
  CommandInfo _cmdLogoutPlexa = CommandInfo::New();
  CommandInfo _cmdLogoutPlexaConfirmed = CommandInfo::New();
  Point _imageLocation;
  bool _checkForErrorLogRemoved = false;
};

}  // namespace Quendry
