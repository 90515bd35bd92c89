#pragma once

#include <vector>

#include "frame/events/command_info.h"

namespace Quendry {
class Sound;
}

namespace Vesk {

/// Sounds that are played one after the other, and that can be silenced together.
class SoundChain {
 public:
  /// Stops the earlier chain and takes the sounds over; empty handles are left out. `done` is
  /// queued after the last, and may be null. Without any sound, nothing is queued.
  void Play(std::vector<Ref<Sound>> sounds, CommandInfo done);
  /// The two halves of `Play`. A chain that has ended may be started again.
  void Prepare(std::vector<Ref<Sound>> sounds, CommandInfo done);
  void Start();
  /// Purges the sounds, wherever the chain has got to.
  void Stop();

  bool IsEmpty() const { return _sounds.empty(); }
  bool IsPlaying() const;

 private:
  std::vector<Ref<Sound>> _sounds;
};

}  // namespace Vesk
