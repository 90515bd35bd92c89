/*
 * Answers the controls' questions about scanning, hover speech and the virtual keyboard by reading
 * the window's program preferences at each call, so no answer is kept here.
 */
#include "controls/control_preferences.h"

#include "frame/window/window.h"
#include "users/preferences/preferences.h"

namespace Quendry::ControlPreferences {

bool IsScanningOn(const Window& window) {
  return window.ProgramPreferences()->GetScanType() != ScanType::Disabled;
}

bool SpeaksOnHover(const Window& window) {
  return window.ProgramPreferences()->AuditoryRollover() && !IsScanningOn(window);
}

bool UsesVirtualKeyboard(const Window& window) {
  return window.ProgramPreferences()->VirtualKeyboard();
}

}  // namespace Quendry::ControlPreferences
