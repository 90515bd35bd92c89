#include "controls/dialogs/button_row.h"
#include "controls/options/check_box.h"
#include "controls/options/drop_list.h"
#include "controls/options/group_box.h"
#include "controls/text/text_box.h"
#include "engine/system/reachability.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "resources/embedded.h"
#include "resources/languages/system_language.h"
#include "ui/elements/placement_utils.h"
#include "ui/elements/sprite.h"
#include "ui/text/font_def.h"
#include "ui/text/text.h"
#include "userdialogs/options/options_dialog.h"
#include "users/preferences/system_preferences.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;
namespace HelpText = Teacher::HelpText;

constexpr int BoxZ = 10;
constexpr int LabelZ = 100;
constexpr int ButtonZ = ButtonRow::DefaultZ;
constexpr Color DebugTint{250, 218, 221};

constexpr double BoxInset = 15;
constexpr double BoxHeight = 230;
constexpr Size UserListSize{370, 350};
/// From the corner of the user box; both lie a margin lower still.
constexpr Point PictureOffset{120, 60};
constexpr double AddTop = 10;

constexpr Padding PlexaIconInset{10, 12};
/// From the corner of the client area.
constexpr Rect LogoArea{483, 27, 297, 150};
constexpr double LogoMaxHeight = 125;
constexpr double LogoOpacity = 0.5;

constexpr double RulesGap = 30;
constexpr double PasswordWidth = 230;
constexpr double SecureLogoutIndent = 40;

}  // namespace

double OptionsDialog::Margin() const {
  return DefaultFont()->Height() * 0.75;
}

void OptionsDialog::AddControls() {
  if (Engine::IsInternetReachable() && Error::HasLog() && !Error::EmailText().empty()) {
    _debug = CreateSystemButton(Embedded::IconDebug(), DebugTint, 1);
  }

  const Rect box = AddUserBox();
  AddUserButtons(box);
  AddPlexaControls();
  AddSignInRules({box.X + Margin(), box.Bottom() + RulesGap});

  _ok = Make<GelButton>(*this, GelColor::Green, ButtonStyle::Jellybean, Teacher::Ok());
  _ok->SetKeyCommand(KeyInfo::Enter);
  ButtonRow::PlaceRight({_ok}, ClientBounds(), {.Side = 50, .Bottom = 20});
}

Rect OptionsDialog::AddUserBox() {
  const Rect& client = ClientBounds();
  const auto box =
      Make<GroupBox>(*this, Teacher::UserText(), client.Width - 2 * BoxInset, BoxHeight);
  box->Place(client.X + BoxInset, client.Y + BoxInset, BoxZ);

  _users = Make<DropList>(*box, Teacher::NamePrompt(), UserListSize.Width, UserListSize.Height);
  _users->SetRolloverHelp(HelpText::Username());
  _imageLocation = box->Location() + PictureOffset + Point(0, Margin());
  return box->Bounds();
}

void OptionsDialog::AddUserButtons(const Rect& box) {
  const double margin = Margin();
  const bool isLocal = !Device().UsesPlexa();

  _add =
      MakeButton(GelColor::Yellow, ButtonStyle::PillMini, Teacher::Add(), HelpText::AddUserHelp());
  _add->Place(box.Right() - _add->Width() - margin, box.Y + margin + AddTop, ButtonZ);
  _add->SetVisible(isLocal);
  _delete =
      MakeButton(GelColor::Red, ButtonStyle::PillMini, Teacher::Delete(), HelpText::DeleteUser());
  _delete->Place(_add->X() - _delete->Width() - margin, _add->Y(), ButtonZ);
  _delete->SetVisible(isLocal);

  _settings =
      MakeButton(GelColor::Blue, ButtonStyle::Pill, Teacher::Settings(), HelpText::UserSettings());
  if (isLocal && GetWindow()->UsesResults()) {
    _results =
        MakeButton(GelColor::Blue, ButtonStyle::Pill, Teacher::Results(), HelpText::UserResults());
    ButtonRow::PlaceRight({_settings, _results}, box,
                          {.Side = margin, .Gap = margin, .Bottom = margin});
  } else {
    CenterUnderAddAndDelete(*_settings, box.Bottom() - _settings->Height() - margin);
  }
}

void OptionsDialog::AddPlexaControls() {
  if (Device().UsesPlexa()) {
    const auto logo = Make<Sprite>(*this, Embedded::PlexaLogo());
    const Rect area = LogoArea.OffsetRect(ClientBounds().X, ClientBounds().Y);
    logo->PlaceWithBounds(RectUtils::Centered(area.Width, LogoMaxHeight, area), LabelZ,
                          BoundsFit::Fit, BoundsJustify::MiddleCenter);
    logo->SetOpacity(LogoOpacity);
    logo->SetIgnoreMouse(true);
  }
  if (GetWindow()->PlexaId().empty()) return;

  Ref<Button> button;
  if (Device().UsesPlexa()) {
    button = Make<GelButton>(*this, GelColor::Blue, ButtonStyle::Pill, Teacher::LogOut());
    button->SetCommand(_cmdLogoutPlexa);
  } else {
    button = Make<GelButton>(*this, GelColor::Blue, ButtonStyle::Pill, Embedded::PlexaLogo(),
                             Rect(GelButton::PillSize).PaddedBounds(PlexaIconInset));
    button->SetCommand(_cmdLoginPlexa);
  }
  button->Place(_settings->X() - button->Width() - Margin(), _settings->Y(), _settings->Z());
}

void OptionsDialog::AddSignInRules(Point start) {
  Point row = start;
  if (!Device().UsesPlexa()) {
    _usage =
        MakeButton(GelColor::Blue, ButtonStyle::PillMini, Teacher::Usage(), HelpText::UsageHelp());
    CenterUnderAddAndDelete(*_usage, row.Y);

    const auto label = Make<Text>(*this, Teacher::TeacherPasswordPrompt());
    label->Place(row.X, row.Y, LabelZ);
    _teacherPassword = Make<TextBox>(*this, PasswordWidth, TextBoxType::Password);
    _teacherPassword->PlaceWithCaption(label);
    _teacherPassword->SetRolloverHelp(HelpText::TeacherPassword());
    row.Y = label->Bounds().Bottom() + Margin();

    _chkSecureLogout =
        AddCheckBox(Teacher::SecureLogout(), HelpText::SecureLogoutHelp(), row, SecureLogoutIndent);
  }
  _chkTypeUsername =
      AddCheckBox(Teacher::UserMustTypeName(), HelpText::UserMustTypeNameHelp(), row);
  if (Window::CanFullScreen()) {
    _chkFullscreen = AddCheckBox(Teacher::Fullscreen(), HelpText::FullscreenHelp(), row);
  }
  _chkGuestLogins = AddCheckBox(Teacher::AllowGuestLogins(), HelpText::GuestLogins(), row);
  _chkTrackUsage = AddCheckBox(Teacher::TrackUsage(), HelpText::TrackUsageHelp(), row);
}

Ref<Button> OptionsDialog::MakeButton(GelColor color, ButtonStyle style,
                                      const Ref<TextResource>& caption,
                                      const Ref<TextResource>& help) {
  const auto button = Make<GelButton>(*this, color, style, caption);
  button->SetRolloverHelp(help);
  return button;
}

Ref<CheckBox> OptionsDialog::AddCheckBox(const Ref<TextResource>& caption,
                                         const Ref<TextResource>& help, Point& row, double indent) {
  const auto box = Make<CheckBox>(*this, caption);
  box->SetRolloverHelp(help);
  box->Place(row.X + indent, row.Y, LabelZ);
  row.Y += box->Height() + Margin();
  return box;
}

void OptionsDialog::CenterUnderAddAndDelete(Button& button, double y) const {
  PlacementUtils::PlaceXCentered(button, Rect::Union(_delete->Bounds(), _add->Bounds()), y,
                                 ButtonZ);
}

}  // namespace Quendry
