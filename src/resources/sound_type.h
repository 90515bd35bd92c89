#pragma once

namespace Quendry {

/// Selects which of the user's volume preferences applies to a sound.
enum class SoundType { None, Effect, Music, Speech, UserRecording };

}  // namespace Quendry
