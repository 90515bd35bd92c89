/*
 * Maps the chosen switch device and scan type to the keys that step and select.
 */
#include "frame/scanning/scan_settings.h"

namespace Quendry {

KeyInfo ScanSettings::NextKey() const {
  return Device == ScanDevice::Corvane ? KeyInfo::D1 : KeyInfo::Space;
}

KeyInfo ScanSettings::SelectKey() const {
  return Device == ScanDevice::Corvane ? KeyInfo::D2 : KeyInfo::Enter;
}

bool ScanSettings::IsSelectKey(KeyInfo key) const {
  if (key == SelectKey()) return true;
  if (Type == ScanType::SingleSwitch && (key == KeyInfo::D1 || key == KeyInfo::Space)) return true;
  // D3 to D5 select whatever the scan type, but only with Corvane.
  return Device == ScanDevice::Corvane &&
         (key == KeyInfo::D3 || key == KeyInfo::D4 || key == KeyInfo::D5);
}

}  // namespace Quendry
