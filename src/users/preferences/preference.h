#pragma once

#include <string>

#include "base/json.h"
#include "base/object.h"
#include "users/preferences/base_preferences.h"

namespace Quendry {

/// One declared setting, bound to a key of its set's files. The kinds add a cached, typed value.
class Preference : public Object {
 public:
  static constexpr const char* DefaultCategory = "Preferences";

  void Init(BasePreferences& set, std::string category, std::string key, std::string type,
            PreferenceText defaultValue);

  /// The set that owns this setting.
  Ref<BasePreferences> File() const { return _set.Lock(); }
  void SetFile(BasePreferences& set) { _set = &set; }
  const std::string& Category() const { return _category; }
  void SetCategory(std::string category) { _category = std::move(category); }
  const std::string& Key() const { return _key; }
  void SetKey(std::string key) { _key = std::move(key); }
  const std::string& PrefType() const { return _type; }
  void SetPrefType(std::string type) { _type = std::move(type); }
  const PreferenceText& DefaultValue() const { return _defaultValue; }

  /// Whether a user without a value of their own takes the guest's.
  bool UsersInheritGuestValue() const { return _usersInheritGuestValue; }
  void SetUsersInheritGuestValue(bool inherit) { _usersInheritGuestValue = inherit; }

  /// Whether the setting stays out of the product settings record on Plexa.
  bool PlexaIgnoreKey() const { return _plexaIgnoreKey; }
  void SetPlexaIgnoreKey(bool ignore) { _plexaIgnoreKey = ignore; }

  /// The setting's name in that record.
  std::string PlexaKey() const;

  /// The text in the set's current file. Writing it leaves the cached value as it was, so follow
  /// it with `Refresh`.
  virtual PreferenceText PrefValue() const;
  virtual void SetPrefValue(const PreferenceText& text);
  PreferenceText GetBaseValue() const { return PrefValue(); }
  void SetBaseValue(const PreferenceText& text) { SetPrefValue(text.value_or("")); }

  /// The text on disk.
  virtual PreferenceText SavedPrefValue() const;

  /// Reads the value into the cache again.
  virtual void Refresh() = 0;

  virtual void UpdateFromPlexa(const PreferenceText& text) = 0;
  void UpdateToPlexa(JsonValue& record) const;

 private:
  Weak<BasePreferences> _set;
  std::string _category;
  std::string _key;
  std::string _type;
  PreferenceText _defaultValue;
  bool _usersInheritGuestValue = true;
  bool _plexaIgnoreKey = false;
};

}  // namespace Quendry
