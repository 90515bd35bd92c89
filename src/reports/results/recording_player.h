#pragma once

#include "frame/events/command_info.h"

namespace Quendry {

class Sound;
class View;

/// Answers the play buttons of recorded answers, one recording at a time.
class RecordingPlayer {
 public:
  /// Stops, and plays the `ResultSound` that the command carries. A message box says when the
  /// recording is missing.
  void Play(View& view, const CommandInfo& playCommand);
  void Stop();

 private:
  Weak<Sound> _playingSound;
};

}  // namespace Quendry
