#pragma once

#include "app/shell/screens/sound_chain.h"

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
  /// "You predicted...", in the story's own words where it has them.
  static Ref<Sound> MakeLeadIn(View& owner, const Story& story, const Paragraph& prediction);

  /// Queues `done` at the end. A prediction without narration starts nothing.
  void Play(View& owner, const Story& story, const Paragraph& prediction, CommandInfo done);
  /// Silences it for good.
  void Stop() { _sounds.Stop(); }

 private:
  SoundChain _sounds;
};

}  // namespace Vesk
