#pragma once

#include "resources/sound_type.h"

namespace Quendry {

class Window;

inline constexpr int FullVolume = 100;

/// The volume, from 0 to 100, that the window's user has chosen for sounds of that type.
int PreferredVolume(const Window& window, SoundType type);

/// Whether the window's user scans with one switch and has the controls' names spoken.
bool UsesAuditoryScanning(const Window& window);

}  // namespace Quendry
