#pragma once

#include <vector>

#include "frame/events/command_info.h"

namespace Quendry {
class Paragraph;
class Sound;
class View;
}  // namespace Quendry

namespace Vesk {

class Story;

/// After the preview, the narrator repeats what the student predicted and invites them to read.
class PredictionRecap {
 public:
  /// Queues `done` at the end. A prediction without narration starts nothing.
  void Play(View& owner, const Story& story, const Paragraph& prediction, CommandInfo done);
  /// Silences it for good.
  void Stop();

 private:
  std::vector<Ref<Sound>> _sounds;
};

}  // namespace Vesk
