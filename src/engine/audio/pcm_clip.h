#pragma once

#include "engine/audio/audio_clip.h"

namespace Engine {

/// A clip whose samples lie decoded in memory.
class PcmClip : public AudioClip {
 public:
  /// `samples` holds interleaved frames of `channels` (1 or 2) channels.
  PcmClip(int sampleRate, int channels, std::vector<float> samples);

  int SampleRate() const override { return _sampleRate; }
  int Channels() const override { return _channels; }
  std::int64_t Frames() const override;
  std::unique_ptr<AudioReader> OpenReader() const override;

  /// Replaces samples from index `offset` on, as far as the clip reaches. Readers that are already
  /// open go on with the samples they were opened on.
  void Write(std::size_t offset, std::span<const float> samples);

 private:
  int _sampleRate;
  int _channels;
  std::shared_ptr<std::vector<float>> _samples;
};

}  // namespace Engine
