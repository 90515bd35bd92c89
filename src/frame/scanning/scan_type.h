#pragma once

namespace Quendry {

/// How a student drives the scan highlight.
enum class ScanType {
  Disabled,      ///< Nothing is scanned, and switch keys are ordinary keys.
  SingleSwitch,  ///< The highlight steps by itself and the switch selects.
  DoubleSwitch,  ///< One switch steps and the other selects.
};

/// The switch interface, which decides what keys the switches send.
enum class ScanDevice { Corvane, AbleNet };

/// What the student hears when the highlight moves.
enum class AuditoryCueType { None, Speech, Sound };

}  // namespace Quendry
