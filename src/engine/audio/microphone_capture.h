#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/microphone.h"
#include "engine/audio/pcm_clip.h"
#include "engine/scene/polled_service.h"

namespace Engine {

/// One recording from a microphone into a mono clip of fixed length. It begins when it is made,
/// and ends when the clip is full, at `End`, or with the object.
class MicrophoneCapture : private PolledService {
 public:
  /// Records nothing when the device cannot be opened, or the length or the rate is not positive.
  MicrophoneCapture(const Microphones::Device& device, int seconds, int sampleRate);

  /// Silent beyond `Position`. Null when the recording could not begin.
  const std::shared_ptr<PcmClip>& Clip() const { return _clip; }

  bool IsRecording() const { return _stream != nullptr; }

  /// The number of samples recorded.
  std::int64_t Position() const { return _position; }

  /// Takes the last samples and frees the device.
  void End();

 private:
  bool Poll() override;

  std::unique_ptr<MicrophoneStream> _stream;
  std::shared_ptr<PcmClip> _clip;
  std::int64_t _position = 0;
};

}  // namespace Engine
