#pragma once

#include "users/preferences/preference_kinds.h"

namespace Quendry {

class Sound;
class View;

/// A setting whose text is the id of a voice recording in the results store.
class SoundPreference : public StringPreference {
 public:
  void Init(BasePreferences& set, std::string key) { Init(set, DefaultCategory, std::move(key)); }
  void Init(BasePreferences& set, std::string category, std::string key) {
    StringPreference::Init(set, std::move(category), std::move(key), "");
  }

  /// Does nothing: an id means something on this device only, so Plexa must not change it.
  void SetValue(const PreferenceText&) override {}

  bool SoundExists() const { return !Value().empty(); }
  Ref<Sound> GetSound(const Ref<View>& view) const;

  /// Both delete the earlier recording.
  void SetSound(const Ref<Sound>& sound);
  void ClearSound();
};

}  // namespace Quendry
