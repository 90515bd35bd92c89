/*
 * Turns a prompt into a chain of sounds and makes sure that the lesson's next command follows it.
 * CreateSound prepares the chain and Play starts it, so a prompt can be prepared once and played
 * again. Attach has to come first, since sounds and commands both go through the screen.
 */
#include "app/reading/vocabulary/prompt.h"

#include <utility>

#include "app/shell/screens/frames_sound.h"
#include "frame/logs/error.h"
#include "ui/views/view.h"

namespace Vesk {

void PromptPlayer::Attach(View& screen, std::string lesson) {
  _screen = &screen;
  _lesson = std::move(lesson);
}

void PromptPlayer::CreateSound(const Prompt& prompt, CommandInfo finish) {
  std::vector<Ref<Sound>> sounds;
  for (const PromptPart& part : prompt) {
    const Ref<Sound> sound = MakeSound(part);
    if (!sound) continue;
    sound->SetAuditoryScanningBehavior(AuditoryScanningBehaviorType::PauseScanning);
    sounds.push_back(sound);
  }
  // Kept besides the chain's copy, because Play and CutShort queue it themselves when the chain
  // does not.
  _finish = std::move(finish);
  _sounds.Prepare(std::move(sounds), _finish);
}

Ref<Sound> PromptPlayer::MakeSound(const PromptPart& part) const {
  if (part.Recording && part.Range) {
    return Make<FramesSound>(*_screen.Lock(), part.Recording, *part.Range);
  }
  if (part.Recording) return Make<Sound>(*_screen.Lock(), part.Recording);

  Error::WriteLine(part.Range ? "Creating sound when should be TextToSpeech!"
                              : _lesson + " PlaySound unrecognized type!");
  return nullptr;
}

void PromptPlayer::Play() {
  if (HasSound()) {
    _sounds.Start();
  } else {
    // With no sound to end, nothing else would queue the command, and the lesson would stall.
    _screen->QueueCommand(_finish);
  }
}

void PromptPlayer::Play(const Prompt& prompt, CommandInfo finish) {
  CreateSound(prompt, std::move(finish));
  Play();
}

void PromptPlayer::CutShort() {
  if (!_sounds.IsPlaying()) return;
  // Queued before the purge, which clears `_finish`.
  _screen->QueueCommand(_finish);
  PurgeSound();
}

void PromptPlayer::PurgeSound() {
  _finish = nullptr;
  _sounds.Stop();
}

}  // namespace Vesk
