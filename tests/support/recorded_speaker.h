#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "support/temp_folder.h"

namespace Testing {

/// A sound card that writes to a file, through SDL's disk driver. It plays in real time.
class RecordedSpeaker {
 public:
  RecordedSpeaker();
  ~RecordedSpeaker();

  /// Asks `done` again and again while the device plays. False when it stays false for a minute.
  [[nodiscard]] static bool PlayUntil(const std::function<bool()>& done);

  /// Closes the device; every source must have stopped. Gives the pitch that sox measures in each
  /// stretch of sound between silences, in Hz.
  std::vector<int> PitchesHeard();
  /// Closes the device likewise. Gives the time on its timeline at which each stretch of sound
  /// begins, in seconds.
  std::vector<double> OnsetsHeard();

 private:
  TempFolder _folder;
  std::shared_ptr<Engine::AudioOutput> _output;
};

}  // namespace Testing
