/*
 * Ties a sound setting to its recording: replacing or clearing the setting deletes the earlier
 * recording first.
 */
#include "data/store/sound_preference.h"

#include "data/store/xml_data_repository.h"

namespace Quendry {

Ref<Sound> SoundPreference::GetSound(const Ref<View>& view) const {
  return view ? XmlDataRepository::LoadSound(*view, Value()) : nullptr;
}

void SoundPreference::SetSound(const Ref<Sound>& sound) {
  ClearSound();
  if (sound) StringPreference::SetValue(XmlDataRepository::SaveSound(sound));
}

void SoundPreference::ClearSound() {
  if (!SoundExists()) return;
  XmlDataRepository::DeleteSound(Value());
  // Named in full because this class's own `SetValue` does nothing.
  StringPreference::SetValue("");
}

}  // namespace Quendry
