#pragma once

#include "resources/media/sound.h"

namespace Quendry {
class TimeCode;
}

namespace Vesk {

/// A sound that plays only one range of its recording, such as a phrase of a narration.
class FramesSound : public Sound {
 public:
  void Init(View& view, Ref<SoundResource> resource, const TimeCode& timeCode);

  void Play() override { Sound::Play(_start, _finish); }

 private:
  double _start = 0;
  double _finish = 0;
};

}  // namespace Vesk
