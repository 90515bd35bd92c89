/*
 * Binds a setting to its set and passes reads and writes on with the category, key and type it was
 * declared with.
 */
#include "users/preferences/preference.h"

#include <nlohmann/json.hpp>

namespace Quendry {

void Preference::Init(BasePreferences& set, std::string category, std::string key, std::string type,
                      PreferenceText defaultValue) {
  _set = &set;
  _category = std::move(category);
  _key = std::move(key);
  _type = std::move(type);
  _defaultValue = std::move(defaultValue);
  set.Add(this);
  // Refresh reads through the set and the fields above, so it has to come last.
  Refresh();
}

std::string Preference::PlexaKey() const {
  // Key "Wins" in category "Achievements" gives "Achievements-Wins"; in the default category it
  // stays "Wins".
  return _category.empty() || _category == DefaultCategory ? _key : _category + "-" + _key;
}

PreferenceText Preference::PrefValue() const {
  return _set->GetValue(_category, _key, _type, _defaultValue, _usersInheritGuestValue);
}

void Preference::SetPrefValue(const PreferenceText& text) {
  _set->SetValue(_category, _key, _type, text);
}

PreferenceText Preference::SavedPrefValue() const {
  return _set->GetSavedValue(_category, _key, _type, _defaultValue, _usersInheritGuestValue);
}

void Preference::UpdateToPlexa(JsonValue& record) const {
  const PreferenceText text = PrefValue();
  // A missing text becomes a JSON null, which keeps it distinct from an empty string.
  record[PlexaKey()] = text ? JsonValue(*text) : JsonValue();
}

}  // namespace Quendry
