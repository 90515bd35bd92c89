/*
 * Builds a settings page of three groups and writes its values back when the dialog is confirmed.
 * Init ties each check box to a preference and fills the delay list from the stored value. OnOk
 * then collects from the groups and the list before it saves.
 */
#include "app/shell/dialogs/options_tab.h"

#include <fmt/format.h>

#include "app/shell/assets/english.h"
#include "app/shell/window/vesk_preferences.h"
#include "controls/options/check_box.h"
#include "controls/options/drop_list.h"
#include "controls/options/group_box.h"
#include "ui/text/font_def.h"

namespace Vesk {
namespace {

namespace Texts = English::Settings;

constexpr Point Inset{15, 25};
constexpr double LeftColumnWidth = 365;
constexpr double RightColumnX = 400;
constexpr double RightColumnWidth = 430;
constexpr double GroupHeight = 150;
constexpr Size DelayListSize{140, 350};
constexpr int GroupZ = 1001;
constexpr int MillisecondsPerSecond = 1000;

}  // namespace

void OptionsTab::Init(Ref<VeskPreferences> preferences, TabControl& tabs) {
  TabView::Init(tabs);
  // Must be set before the groups are filled, because the check boxes and AddTimeDelay read from
  // it.
  _preferences = std::move(preferences);
  const double top = ClientBounds().Y + Inset.Y;

  const auto vocabulary = AddGroup(Texts::VocabularySetting(),
                                   {ClientBounds().X + Inset.X, top, LeftColumnWidth, GroupHeight});
  AddTimeDelay(*vocabulary);

  const auto read =
      AddGroup(Texts::ReadSetting(), {RightColumnX, top, RightColumnWidth, GroupHeight});
  read->AddCheckBox(Texts::AutoRead())->SetPreference(_preferences->PrefAutoRead());
  read->AddCheckBox(Texts::OmitSymbols())->SetPreference(_preferences->PrefOmitSymbols());
  read->AddCheckBox(Texts::DelayNextButton())->SetPreference(_preferences->PrefDelayNextButton());

  // The write group goes one text line's height below the read group, in the same column.
  const double below = read->Bounds().Bottom() + DefaultFont()->Height();
  const auto write =
      AddGroup(Texts::WriteSetting(), {RightColumnX, below, RightColumnWidth, GroupHeight});
  write->AddCheckBox(Texts::AllowChangeMind())->SetPreference(_preferences->PrefAllowChangeMind());
}

Ref<GroupBox> OptionsTab::AddGroup(const Ref<TextResource>& caption, const Rect& bounds) {
  const auto group = Make<GroupBox>(*this, caption, bounds.Width, bounds.Height);
  group->Place(bounds.X, bounds.Y, GroupZ);
  // OnOk updates the groups in this list, so a group created without AddGroup would not be updated
  // there.
  _groups.push_back(group);
  return group;
}

void OptionsTab::AddTimeDelay(GroupBox& group) {
  DropList::Entries delays;
  // Entry i stands for MinTimeDelay + i * 1000 milliseconds. With a minimum of 2000, for example,
  // entry 3 is 5000 and reads "5 sec". Setting the selection below and reading it in OnOk rely on
  // the same step and minimum.
  for (int delay = VeskPreferences::MinTimeDelay; delay <= VeskPreferences::MaxTimeDelay;
       delay += MillisecondsPerSecond) {
    delays.emplace_back(fmt::format("{} sec", delay / MillisecondsPerSecond));
  }
  _drpTimeDelay =
      Make<DropList>(group, Texts::TimeDelay(), delays, DelayListSize.Width, DelayListSize.Height);
  _drpTimeDelay->SetSelection((_preferences->TimeDelay() - VeskPreferences::MinTimeDelay) /
                              MillisecondsPerSecond);
}

bool OptionsTab::OnOk() {
  // Both this loop and the delay must come before Save, so that the saved preferences hold the new
  // values.
  for (const Ref<GroupBox>& group : _groups) group->PreferenceUpdate();
  _preferences->PrefTimeDelay()->SetValue(VeskPreferences::MinTimeDelay +
                                          _drpTimeDelay->Selection() * MillisecondsPerSecond);
  _preferences->Save(/*handleException=*/true);
  return true;
}

}  // namespace Vesk
