/*
 * Answers playback questions from the window's program preferences; when there are none, sounds
 * get full volume and auditory scanning counts as off.
 */
#include "resources/media/playback_preferences.h"

#include "frame/window/window.h"
#include "users/preferences/preferences.h"

namespace Quendry {

int PreferredVolume(const Window& window, SoundType type) {
  const Ref<Preferences>& preferences = window.ProgramPreferences();
  if (!preferences) return FullVolume;
  switch (type) {
    case SoundType::Effect:
      return preferences->SoundEffectsVolume();
    case SoundType::Music:
      return preferences->MusicVolume();
    case SoundType::Speech:
      return preferences->SpeechVolume();
    // A type without a volume setting of its own is not reduced.
    default:
      return FullVolume;
  }
}

bool UsesAuditoryScanning(const Window& window) {
  const Ref<Preferences>& preferences = window.ProgramPreferences();
  // Spoken cues alone are not enough: the scan type must be single-switch as well.
  return preferences && preferences->AuditoryCue() == AuditoryCueType::Speech &&
         preferences->GetScanType() == ScanType::SingleSwitch;
}

}  // namespace Quendry
