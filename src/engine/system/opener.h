#pragma once

#include <string>

#include "base/routine.h"

namespace Engine {

/// The longest address that can be handed to another program, in bytes.
inline constexpr size_t MaxOpenLength = 128 * 1024 - 1;

/// Opens an address or a file in the program that the desktop chooses, by running `xdg-open`. Gives
/// whether it worked, once that has ended or has gone on for a few seconds without failing. A
/// failure is logged, without the address, which may hold a secret.
///
/// The wait is in real time: a test runs frames until the routine has ended.
RoutineOf<bool> OpenWithSystem(std::string target);

}  // namespace Engine
