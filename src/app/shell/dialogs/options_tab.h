#pragma once

#include <vector>

#include "controls/options/tab_view.h"

namespace Quendry {
class DropList;
class GroupBox;
class TextResource;
}  // namespace Quendry

namespace Vesk {

class VeskPreferences;

/// The app's page of a user's settings. Nothing is changed until the dialog is confirmed.
class OptionsTab : public TabView {
 public:
  void Init(Ref<VeskPreferences> preferences, TabControl& tabs);
  bool OnOk() override;

 private:
  Ref<GroupBox> AddGroup(const Ref<TextResource>& caption, const Rect& bounds);
  void AddTimeDelay(GroupBox& group);

  Ref<VeskPreferences> _preferences;
  std::vector<Ref<GroupBox>> _groups;
  Ref<DropList> _drpTimeDelay;
};

}  // namespace Vesk
