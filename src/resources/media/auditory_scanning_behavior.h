#pragma once

namespace Quendry {

/// What a sound does while single-switch scanning speaks the controls' names.
enum class AuditoryScanningBehaviorType { PlayWhileScanning, PauseScanning, SkipPlayback };

}  // namespace Quendry
