#include "app/shell/screens/sound_chain.h"

#include <utility>

#include "resources/media/sound.h"

namespace Vesk {

void SoundChain::Play(std::vector<Ref<Sound>> sounds, CommandInfo done) {
  Stop();
  std::erase(sounds, nullptr);
  if (sounds.empty()) return;

  for (size_t i = 1; i < sounds.size(); ++i) sounds[i - 1]->SetNext(sounds[i]);
  if (done) sounds.back()->SetFinishCommand(std::move(done));
  _sounds = std::move(sounds);
  _sounds.front()->Play();
}

void SoundChain::Stop() {
  for (const Ref<Sound>& sound : std::exchange(_sounds, {})) {
    sound->Stop();
    sound->Purge();
  }
}

}  // namespace Vesk
