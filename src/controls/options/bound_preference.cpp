/*
 * Gives controls access to preferences through plain functions, so that a control needs only
 * forward declarations of the preference types, not their definitions.
 */
#include "controls/options/bound_preference.h"

#include "users/preferences/preference_kinds.h"

namespace Quendry::BoundPreference {

bool Read(const BoolPreference& preference) {
  return preference.Value();
}

void Write(BoolPreference& preference, bool value) {
  preference.SetValue(value);
}

Payload AsPayload(const Ref<BoolPreference>& preference) {
  return preference;
}

// An exact match of the text, with no conversion of either side.
bool Holds(const Preference& preference, const std::string& value) {
  return preference.GetBaseValue() == value;
}

void Write(Preference& preference, const std::string& value) {
  preference.SetBaseValue(value);
  preference.Refresh();
}

}  // namespace Quendry::BoundPreference
