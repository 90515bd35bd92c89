#pragma once

#include "frame/events/key_info.h"
#include "frame/scanning/scan_type.h"
#include "ui/values/color.h"

namespace Quendry {

/// What a user has chosen for switch scanning.
struct ScanSettings {
  ScanType Type = ScanType::Disabled;
  ScanDevice Device = ScanDevice::AbleNet;
  AuditoryCueType AuditoryCue = AuditoryCueType::None;
  /// In seconds.
  double AutoScanDelay = 1;
  double Debounce = 0;
  Color HighlightColor;

  /// The key that the interface sends for the switch that steps, and one for that which selects.
  KeyInfo NextKey() const;
  KeyInfo SelectKey() const;
  /// With a single switch, the stepping key of either interface selects too.
  bool IsSelectKey(KeyInfo key) const;
};

}  // namespace Quendry
