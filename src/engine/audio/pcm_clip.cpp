/*
 * Plays samples straight from memory. The clip and its readers share one vector, which `Write`
 * replaces with a copy while a reader still holds it.
 */
#include "engine/audio/pcm_clip.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

class PcmReader : public AudioReader {
 public:
  PcmReader(std::shared_ptr<const std::vector<float>> samples, std::size_t channels)
      : _samples(std::move(samples)), _channels(channels) {}

  void Seek(std::int64_t frame) override {
    const auto first = static_cast<std::size_t>(std::max<std::int64_t>(frame, 0));
    // `_next` stays within the vector, here and in `Read`, so the subtraction there cannot wrap. A
    // seek past the end makes the next read return 0.
    _next = std::min(first * _channels, _samples->size());
  }

  std::size_t Read(std::span<float> samples) override {
    // Dividing rounds down to whole frames: room for 5 samples in stereo takes 2 frames, or 4
    // samples.
    const std::size_t frames = std::min(samples.size(), _samples->size() - _next) / _channels;
    std::copy_n(_samples->data() + _next, frames * _channels, samples.begin());
    _next += frames * _channels;
    return frames;
  }

 private:
  std::shared_ptr<const std::vector<float>> _samples;
  std::size_t _channels;
  std::size_t _next = 0;
};

}  // namespace

PcmClip::PcmClip(int sampleRate, int channels, std::vector<float> samples)
    : _sampleRate(sampleRate),
      _channels(channels),
      _samples(std::make_shared<std::vector<float>>(std::move(samples))) {
  // This also keeps `Frames` from dividing by zero.
  if (channels != 1 && channels != 2) {
    throw std::invalid_argument("PcmClip: a clip has one or two channels");
  }
}

std::int64_t PcmClip::Frames() const {
  return static_cast<std::int64_t>(_samples->size()) / _channels;
}

std::unique_ptr<AudioReader> PcmClip::OpenReader() const {
  return std::make_unique<PcmReader>(_samples, _channels);
}

void PcmClip::Write(std::size_t offset, std::span<const float> samples) {
  if (offset >= _samples->size()) {
    return;
  }
  // A count above 1 means that a reader shares the samples. After the copy the clip owns its
  // vector alone, so further writes change it in place until another reader opens.
  const bool readElsewhere = _samples.use_count() > 1;
  if (readElsewhere) {
    _samples = std::make_shared<std::vector<float>>(*_samples);
  }
  const std::size_t count = std::min(samples.size(), _samples->size() - offset);
  std::copy_n(samples.begin(), count, _samples->data() + offset);
}

}  // namespace Engine
