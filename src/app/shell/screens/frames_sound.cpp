/*
 * Takes the start and end from a time code, so that `Play` covers only that range.
 */
#include "app/shell/screens/frames_sound.h"

#include "talkingbook/document/time_code.h"

namespace Vesk {

void FramesSound::Init(View& view, Ref<SoundResource> resource, const TimeCode& timeCode) {
  _start = timeCode.AudioStart();
  _finish = timeCode.AudioEnd();
  Sound::Init(view, std::move(resource));
}

}  // namespace Vesk
