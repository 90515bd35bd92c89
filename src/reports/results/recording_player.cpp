/*
 * Plays one recording at a time, holding only a weak handle to its sound, so that the player does
 * not keep the sound alive. Starting a recording first stops the one before.
 */
#include "reports/results/recording_player.h"

#include "controls/dialogs/message_box.h"
#include "data/tree/result_sound.h"
#include "frame/window/window.h"
#include "resources/languages/system_language.h"
#include "resources/media/sound.h"

namespace Quendry {

void RecordingPlayer::Play(View& view, const CommandInfo& playCommand) {
  // Comes before the check, so a command without a recording still silences the current one.
  Stop();
  const auto recording = playCommand.Info().AsObject<ResultSound>();
  if (!recording) return;

  const Ref<Sound> sound = recording->Load(view);
  // Stored even when empty, so that a later stop does not reach the previous sound.
  _playingSound = sound;
  if (sound) {
    sound->Play();
    return;
  }
  Make<MessageBox>(*view.GetWindow(), SystemLanguage::Teacher::BadSoundTitle(),
                   SystemLanguage::Teacher::BadSound(), CommandInfo(), CommandInfo(),
                   MessageBox::Wording::Ok);
}

void RecordingPlayer::Stop() {
  if (const Ref<Sound> sound = _playingSound.Live()) sound->Stop();
}

}  // namespace Quendry
