/*
 * Makes an option with radio images and puts its toggle in a group, which provides the exclusion.
 * A bound preference is read to switch the button on, compared to detect a change, and written
 * only by a button that is on.
 */
#include "controls/options/radio_button.h"

#include "controls/options/bound_preference.h"
#include "engine/widgets/toggle.h"
#include "resources/embedded.h"
#include "ui/text/font_def.h"

namespace Quendry {

void RadioButton::Init(View& view, Ref<FontDef> font, const Ref<TextResource>& caption, Color color,
                       double maxWidth) {
  DialogItem::Init(view, Embedded::RadioOn(), Embedded::RadioOff(), caption, maxWidth,
                   std::move(font), color);
  // Group() is the button's own here, whereas the other Init joins the group of the owner.
  SetRadioGroup(Group());
}

void RadioButton::Init(IDialogItemOwner& owner, const Ref<TextResource>& caption, double maxWidth) {
  DialogItem::Init(owner, Embedded::RadioOn(), Embedded::RadioOff(), caption, maxWidth);
  SetRadioGroup(owner.Group());
}

Ref<Engine::ToggleGroup> RadioButton::RadioGroup() const {
  const auto toggle = GetToggle();
  return toggle ? toggle->Group() : nullptr;
}

void RadioButton::SetRadioGroup(Ref<Engine::ToggleGroup> group) {
  if (const auto toggle = GetToggle()) toggle->SetGroup(std::move(group));
}

void RadioButton::PreferenceSet(Ref<Preference> preference, std::string valueWhenSelected) {
  _preference = std::move(preference);
  _preferenceValue = std::move(valueWhenSelected);
  // A different value leaves the button as it is instead of switching it off.
  if (_preference && BoundPreference::Holds(*_preference, _preferenceValue)) SetSelected(true);
}

bool RadioButton::PreferenceChanged() const {
  // A mismatch either way counts. If the preference holds A and the user picks B, both buttons
  // report a change: A is off though its value is held, and B is on though its is not.
  return (_preference && BoundPreference::Holds(*_preference, _preferenceValue) != Selected()) ||
         DialogItem::PreferenceChanged();
}

void RadioButton::PreferenceUpdate() {
  // Buttons that are off must not write, or they would overwrite the value of the selected one.
  if (_preference && Selected()) BoundPreference::Write(*_preference, _preferenceValue);
  DialogItem::PreferenceUpdate();
}

}  // namespace Quendry
