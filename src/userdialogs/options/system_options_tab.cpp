#include "userdialogs/options/system_options_tab.h"

#include "base/numbers.h"
#include "controls/options/check_box.h"
#include "controls/options/drop_list.h"
#include "controls/options/group_box.h"
#include "controls/options/slider.h"
#include "frame/window/window.h"
#include "resources/languages/system_language.h"
#include "ui/elements/placement_utils.h"
#include "ui/text/font_def.h"
#include "userdialogs/avatar/avatar_editor.h"
#include "userdialogs/dialog_parts.h"
#include "userdialogs/options/user_picture.h"
#include "userdialogs/pictures/user_icon_chooser.h"
#include "users/preferences/preferences.h"
#include "users/user_icon.h"
#include "users/user_manager.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;
namespace HelpText = Teacher::HelpText;

constexpr double AccessWidth = 385;
constexpr double VolumeWidth = 320;
/// The left of the volume group, beside the scanning options and without them.
constexpr double SecondColumnX = 420;
constexpr double OnlyColumnX = 30;
constexpr double SliderWidth = 150;
constexpr double EditX = 165;
constexpr int BackZ = 10;
constexpr int ControlZ = 100;
constexpr int PictureZ = 1000;

// The choices stand in the order of the enumerations and numbers that they select.

DropList::Entries ScanningOptions() {
  return {Teacher::Disabled(), Teacher::SingleSwitch(), Teacher::DoubleSwitch()};
}

DropList::Entries ScanDelayOptions() {
  return {Teacher::OneSecond(),    Teacher::TwoSeconds(),  Teacher::ThreeSeconds(),
          Teacher::FourSeconds(),  Teacher::FiveSeconds(), Teacher::SixSeconds(),
          Teacher::SevenSeconds(), Teacher::EightSeconds()};
}

DropList::Entries ScanDevices() {
  return {Teacher::CorvaneSwitch(), Teacher::AbleNetBlue2()};
}

DropList::Entries DebounceOptions() {
  return {Teacher::Disabled(), Teacher::OneSecond(), Teacher::TwoSeconds(),
          Teacher::ThreeSeconds()};
}

DropList::Entries HighlightColors() {
  return {Teacher::HcYellow(), Teacher::HcGreen(), Teacher::HcRed(), Teacher::HcBlack()};
}

DropList::Entries AuditoryCues() {
  return {Teacher::None(), Teacher::Speech(), Teacher::Sound()};
}

template <class Value>
void Select(DropList& list, Value value) {
  list.SetSelection(static_cast<int>(value));
}

template <class Value>
Value Chosen(const DropList& list) {
  return static_cast<Value>(std::max(list.Selection(), 0));
}

Ref<DropList> AddList(GroupBox& box, const Ref<TextResource>& caption,
                      const DropList::Entries& choices, Size size, const Ref<TextResource>& help) {
  const auto list = Make<DropList>(box, caption, choices, size.Width, size.Height);
  list->SetRolloverHelp(help);
  return list;
}

Ref<Slider> AddVolume(GroupBox& box, const Ref<TextResource>& caption, int volume,
                      const Ref<TextResource>& help) {
  const auto slider = Make<Slider>(box, caption, SliderWidth);
  slider->SetMaxValue(Preferences::MaxVolume);
  slider->SetWholeValues(true);
  slider->SetValue(volume);
  slider->SetRolloverHelp(help);
  return slider;
}

}  // namespace

const CommandInfo& SystemOptionsTab::IconUpdate() {
  static const CommandInfo command = CommandInfo::New();
  return command;
}

int SystemOptionsTab::GetScanDelay(const Ref<DropList>& list) {
  if (!list) return 0;
  const DropList::Entries delays = ScanDelayOptions();
  const auto found = std::ranges::find(delays, list->SelectionData());
  return found == delays.end() ? 0 : static_cast<int>(found - delays.begin()) + 1;
}

void SystemOptionsTab::SetScanDelay(const Ref<DropList>& list, int seconds) {
  if (!list) return;
  const bool isOffered = Preferences::CheckRange(seconds, 1, Preferences::MaxAutoScanDelay);
  list->SetSelectionData(isOffered ? ScanDelayOptions().at(seconds - 1) : Teacher::Disabled());
}

void SystemOptionsTab::Init(TabControl& tabs) {
  TabView::Init(tabs);
  const Window& window = *GetWindow();
  const Rect volume = AddVolumeGroup(window.UsesAlternativeAccess() ? SecondColumnX : OnlyColumnX);
  if (window.UsesUserIcons() && !window.IsUserGuest()) {
    AddPictureGroup({volume.X, volume.Bottom() + Border});
  }
  if (window.UsesAlternativeAccess()) AddAlternativeAccess();
  LoadUserImage();
}

Preferences& SystemOptionsTab::UserPreferences() const {
  return *GetWindow()->ProgramPreferences();
}

Rect SystemOptionsTab::AddVolumeGroup(double x) {
  const auto box = Make<GroupBox>(*this, Teacher::Volume(), VolumeWidth, 0);
  box->Place(x, Top, ControlZ);
  if (GetWindow()->UsesSoundMusic()) {
    _musicLevel =
        AddVolume(*box, Teacher::Music(), UserPreferences().MusicVolume(), HelpText::MusicVolume());
  }
  _fxLevel = AddVolume(*box, Teacher::SoundEffects(), UserPreferences().SoundEffectsVolume(),
                       HelpText::SoundEffectsVolume());
  return box->Bounds();
}

void SystemOptionsTab::AddPictureGroup(Point location) {
  const bool usesAvatars = GetWindow()->UseAvatars();
  const double pictureTop = DefaultFont()->Height() + Border;
  const double height = pictureTop + UserPictureSize + Border;
  Make<GroupBox>(*this, usesAvatars ? Teacher::Avatar() : Teacher::Icon(), VolumeWidth, height)
      ->Place(location.X, location.Y, BackZ);
  _imageLocation = location + Point(Border, pictureTop);
  if (!usesAvatars) return;

  _icon = Make<GelButton>(*this, GelColor::Yellow, ButtonStyle::PillMini, Teacher::Edit());
  _icon->SetRolloverHelp(HelpText::EditAvatar());
  _icon->Place(location.X + EditX,
               RectUtils::Centered(_icon->Height(), _imageLocation->Y, height - pictureTop),
               ControlZ);
}

void SystemOptionsTab::AddAlternativeAccess() {
  GroupBox& box = *Make<GroupBox>(*this, Teacher::AlternativeAccess(), AccessWidth, 0);
  box.Place(Border, Top, ControlZ);
  _scanning =
      AddList(box, Teacher::Scanning(), ScanningOptions(), {220, 300}, HelpText::ScanningHelp());
  _scanDelay = AddList(box, Teacher::AutoScanDelay(), ScanDelayOptions(), {170, 500},
                       HelpText::ScanDelayHelp());
  _scanDevice = AddList(box, Teacher::Device(), ScanDevices(), {275, 300}, nullptr);
  _debounce =
      AddList(box, Teacher::Debounce(), DebounceOptions(), {195, 200}, HelpText::DebounceHelp());
  _highlightColor = AddList(box, Teacher::HighlightColor(), HighlightColors(), {175, 200},
                            HelpText::HighlightColorHelp());
  _auditoryCue = AddList(box, Teacher::AuditoryCue(), AuditoryCues(), {175, 200},
                         HelpText::AuditoryScanningHelp());

  const double gap = DefaultFont()->Height() * 0.75;
  _chkAuditoryRollover = Make<CheckBox>(*this, Teacher::AuditoryRollover());
  _chkAuditoryRollover->SetRolloverHelp(HelpText::AuditoryRolloverHelp());
  _chkAuditoryRollover->Place(Border + gap, box.Bounds().Bottom() + gap, BackZ);

  LoadScanning();
  UpdateScanning();
}

void SystemOptionsTab::LoadScanning() {
  const Preferences& preferences = UserPreferences();
  Select(*_scanning, preferences.GetScanType());
  SetScanDelay(_scanDelay, preferences.AutoScanDelay());
  Select(*_scanDevice, preferences.ScanningDevice());
  Select(*_debounce, preferences.DebounceActual());
  Select(*_highlightColor, preferences.HighlightColor());
  Select(*_auditoryCue, preferences.AuditoryCue());
  _chkAuditoryRollover->SetSelected(preferences.AuditoryRollover());
}

void SystemOptionsTab::StoreScanning() const {
  Preferences& preferences = UserPreferences();
  preferences.SetScanType(Chosen<ScanType>(*_scanning));
  preferences.SetScanningDevice(Chosen<ScanDevice>(*_scanDevice));
  preferences.SetDebounce(Chosen<int>(*_debounce));
  preferences.SetAutoScanDelay(GetScanDelay(_scanDelay));
  preferences.SetHighlightColor(Chosen<HighlightColorType>(*_highlightColor));
  preferences.SetAuditoryCue(Chosen<AuditoryCueType>(*_auditoryCue));
  preferences.SetAuditoryRollover(_chkAuditoryRollover->Selected());
}

void SystemOptionsTab::UpdateScanning() {
  if (!_scanning) return;
  const auto type = Chosen<ScanType>(*_scanning);
  for (const Ref<DropList>& list : {_scanDevice, _debounce, _highlightColor, _auditoryCue}) {
    list->SetActive(type != ScanType::Disabled);
  }
  _scanDelay->SetActive(type == ScanType::SingleSwitch);
}

bool SystemOptionsTab::OnOk() {
  if (_musicLevel) UserPreferences().SetMusicVolume(ToInt(_musicLevel->Value()));
  UserPreferences().SetSoundEffectsVolume(ToInt(_fxLevel->Value()));
  if (_scanning) StoreScanning();
  return true;
}

void SystemOptionsTab::ChooseIcon() {
  Window& window = *GetWindow();
  if (window.IsUserGuest()) return;
  if (window.UseAvatars()) {
    Make<AvatarEditor>(window)->AddCloseListener(this);
  } else {
    PurgeAndForget(_image);
    Make<UserIconChooser>(window, window.User(), IconUpdate(), /*saveOnClose=*/true)
        ->AddCloseListener(this);
  }
}

void SystemOptionsTab::LoadUserImage() {
  PurgeAndForget(_image);
  const Ref<Window> window = GetWindow();
  if (!window || !_imageLocation || window->IsUserGuest()) return;
  // The window's entry for the user keeps the icon that it had; a new one is on the store's entry.
  const Ref<UserIcon> user = window->GetUserManager()->GetUserIcon(window->User()->ToString());
  _image = ShowUserPicture(*this, user, *_imageLocation, PictureZ);
}

bool SystemOptionsTab::HandleCommand(const CommandInfo& command) {
  if (IsCommandOf(_icon, command)) {
    ChooseIcon();
  } else if (command == IconUpdate()) {
    LoadUserImage();
  } else if (_scanning && command == _scanning->SelectionCommand()) {
    UpdateScanning();
  } else {
    return false;
  }
  return true;
}

void SystemOptionsTab::ViewClosing(View&) {
  LoadUserImage();
}

void SystemOptionsTab::OnInputText(const std::string& input) {
  if (!GetWindow()->IsUserGuest()) UserPreferences().SetPassword(input);
  ChooseIcon();
}

bool SystemOptionsTab::VerifyInput(const std::string& input, Ref<TextResource>& message) {
  message = TextResource::Empty();
  return !input.empty();
}

}  // namespace Quendry
