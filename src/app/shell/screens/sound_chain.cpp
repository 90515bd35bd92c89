/*
 * Links sounds so that each leads to the next, and keeps the handles so that all can be stopped at
 * once.
 */
#include "app/shell/screens/sound_chain.h"

#include <utility>

#include "resources/media/sound.h"

namespace Vesk {

void SoundChain::Play(std::vector<Ref<Sound>> sounds, CommandInfo done) {
  Prepare(std::move(sounds), std::move(done));
  Start();
}

void SoundChain::Prepare(std::vector<Ref<Sound>> sounds, CommandInfo done) {
  Stop();
  // Must come before the linking, which dereferences the handles.
  std::erase(sounds, nullptr);
  if (sounds.empty()) return;

  for (size_t i = 1; i < sounds.size(); ++i) sounds[i - 1]->SetNext(sounds[i]);
  if (done) sounds.back()->SetFinishCommand(std::move(done));
  _sounds = std::move(sounds);
}

void SoundChain::Start() {
  if (!IsEmpty()) _sounds.front()->Play();
}

bool SoundChain::IsPlaying() const {
  return !IsEmpty() && _sounds.front()->IsPlayingAny();
}

void SoundChain::Stop() {
  // The list is emptied first, so the chain already counts as empty while its sounds are stopped.
  for (const Ref<Sound>& sound : std::exchange(_sounds, {})) {
    sound->Stop();
    sound->Purge();
  }
}

}  // namespace Vesk
