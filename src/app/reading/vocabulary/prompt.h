#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/shell/screens/sound_chain.h"
#include "resources/sound_resource.h"
#include "talkingbook/document/time_code.h"

namespace Quendry {
class View;
}

namespace Vesk {

/// A recording, or one range of it.
struct PromptPart {
  /// Empty when the content lacks it.
  Ref<SoundResource> Recording;
  std::optional<TimeCode> Range = std::nullopt;
};

/// What a lesson says in one go.
using Prompt = std::vector<PromptPart>;

/// Says the prompts of a lesson, one at a time. Spoken scanning waits while it speaks.
class PromptPlayer {
 public:
  /// `lesson` names it in the error log.
  void Attach(View& screen, std::string lesson);

  /// Takes the place of the last prompt, and is not yet played. A part without a recording is
  /// logged and left out.
  void CreateSound(const Prompt& prompt, CommandInfo finish);
  bool HasSound() const { return !_sounds.IsEmpty(); }

  /// Plays the prompt from its start, and queues its finish command at its end: at once when there
  /// is nothing to hear.
  void Play();
  void Play(const Prompt& prompt, CommandInfo finish);
  /// Ends a prompt that is being said as if it had been heard out, so that the lesson goes on.
  void CutShort();
  /// Silences and forgets the prompt. Nothing is queued.
  void PurgeSound();

 private:
  Ref<Sound> MakeSound(const PromptPart& part) const;

  Weak<View> _screen;
  std::string _lesson;
  SoundChain _sounds;
  CommandInfo _finish;
};

}  // namespace Vesk
