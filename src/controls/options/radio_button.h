#pragma once

#include <string>

#include "controls/options/dialog_item.h"

namespace Quendry {

class Preference;

/// An option that excludes the others of its radio group, and that can stand for one value of a
/// preference. A tap only ever switches it on.
class RadioButton : public DialogItem {
 public:
  /// Alone in a group of its own.
  void Init(View& view, Ref<FontDef> font, const Ref<TextResource>& caption, Color color,
            double maxWidth = NoMaxWidth);
  /// In the owner's group.
  void Init(IDialogItemOwner& owner, const Ref<TextResource>& caption,
            double maxWidth = NoMaxWidth);

  Ref<Engine::ToggleGroup> RadioGroup() const;
  void SetRadioGroup(Ref<Engine::ToggleGroup> group);

  /// Switches it on when the preference has that value, given as the settings files write it.
  void PreferenceSet(Ref<Preference> preference, std::string valueWhenSelected);
  bool PreferenceChanged() const override;
  /// Writes nothing while it is off.
  void PreferenceUpdate() override;

 protected:
  bool ReportsGoingOff() const override { return false; }

 private:
  Ref<Preference> _preference;
  std::string _preferenceValue;
};

}  // namespace Quendry
