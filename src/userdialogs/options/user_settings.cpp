/*
 * Shows the settings pages in a modal dialog and commits them as one step. OK first notes the
 * current value of each preference, then lets the pages write theirs, and then asks the window to
 * save. The result comes back later as a command, and until then OK is inactive. A refusal by a
 * page or a failed save puts the noted values back and leaves the dialog open, while success
 * closes it.
 */
#include "userdialogs/options/user_settings.h"

#include <cmath>

#include "controls/dialogs/button_row.h"
#include "controls/options/tab_control.h"
#include "frame/window/window.h"
#include "resources/languages/system_language.h"
#include "ui/elements/placement_utils.h"
#include "ui/look_and_feel.h"
#include "ui/text/font_def.h"
#include "userdialogs/options/system_options_tab.h"
#include "userdialogs/save_error.h"
#include "users/preferences/preferences.h"
#include "users/user_icon.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

constexpr Size DialogSize{1024, 768};
constexpr double MinMargin = 22;
constexpr double TabsTop = 15;

}  // namespace

Ref<TextResource> UserSettings::GetTitle(const Window& window) {
  if (const Ref<UserIcon>& user = window.User()) {
    return Teacher::UsersSettings()->ReplaceText("[user]", user->ToString());
  }
  const Ref<TextResource> title = TextResource::Concat(Teacher::Guest(), Teacher::Settings());
  title->SetLanguage(LanguageId::SystemLanguage);
  return title;
}

void UserSettings::Init(Window& window) {
  ModalDialog::Init(window, GetTitle(window), DialogSize.Width, DialogSize.Height);
  SetCloseButton(true);
  const Ref<FontDef> font = LookAndFeel::Fonts::DialogText();
  // A font height of 24 gives a spacing of 18 and the minimum margin of 22; a height of 40 gives
  // 30 for both.
  _spacing = std::trunc(font->Height() * 0.75);
  _margin = std::max(_spacing, MinMargin);

  const Rect& client = ClientBounds();
  _ok = ButtonRow::MakeOk(*this);
  _cancel = ButtonRow::MakeCancel(*this);
  // The buttons must be in place before the tabs are made, whose height is measured from `top`
  // down to OK.
  PlaceButtons(client);

  const double top = client.Y + TabsTop;
  const double width = std::min(client.Width, Window::SafeBounds().Width) - 2 * _margin;
  _tabs = Make<TabControl>(*this, font, width, _ok->Y() - top - _spacing,
                           LookAndFeel::Colors::TabBehind());
  PlacementUtils::PlaceXCentered(*_tabs, client, top, _tabs->Z());
  window.OnLoadOptions(_tabs);
  _tabs->AddTab(Teacher::System(), Make<SystemOptionsTab>(*_tabs),
                Teacher::HelpText::SystemOptions());
}

void UserSettings::Close() {
  ModalDialog::Close();
  _tabs->Purge();
}

void UserSettings::OnLayoutView(const Rect& visibleBounds) {
  Rect available = ClientBounds();
  available.Intersect(visibleBounds);
  // If nothing of the client area is visible, the buttons keep their last place.
  if (!available.IsEmpty()) PlaceButtons(available);
  ModalDialog::OnLayoutView(visibleBounds);
}

void UserSettings::PlaceButtons(const Rect& area) {
  ButtonRow::PlaceRight({_cancel, _ok}, area,
                        {.Side = _margin, .Gap = _spacing, .Bottom = _spacing});
}

bool UserSettings::HandleCommand(const CommandInfo& command) {
  if (command == _ok->Command()) {
    if (!_saving) Save();
  } else if (command == _cancel->Command()) {
    Close();
  } else if (_saving && command == Window::Command::SoftwareSaveComplete()) {
    // A command without a text means that the save succeeded. A completion that arrives while this
    // dialog is not saving goes to the base class.
    OnSaveComplete(command.Info().As<std::string>());
  } else {
    return ModalDialog::HandleCommand(command);
  }
  return true;
}

void UserSettings::Save() {
  // This must come before `OnOk`, in which the pages write the preferences; afterwards the old
  // values would be gone.
  RememberValues();
  if (!_tabs->OnOk()) {
    RestoreValues();
    return;
  }
  SetSaving(true);
  GetWindow()->SavePreferences();
}

void UserSettings::OnSaveComplete(const std::optional<std::string>& failure) {
  SetSaving(false);
  if (!failure) {
    Close();
    return;
  }
  RestoreValues();
  ShowSaveError(*GetWindow(), "User Settings", *failure);
}

void UserSettings::SetSaving(bool saving) {
  _saving = saving;
  _ok->SetActive(!saving);
}

void UserSettings::RememberValues() {
  _earlier.clear();
  for (const Ref<Preference>& setting : GetWindow()->ProgramPreferences()->Children()) {
    _earlier.push_back({setting, setting->PrefValue()});
  }
}

void UserSettings::RestoreValues() {
  // Taking the list out of the member leaves that empty, so a second call restores nothing.
  for (const auto& [setting, value] : std::exchange(_earlier, {})) {
    // A preference that still has its old value gets no `Refresh`.
    if (setting->PrefValue() == value) continue;
    setting->SetPrefValue(value);
    setting->Refresh();
  }
}

}  // namespace Quendry
