#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// A cursor over the samples of one clip. Each playing voice has its own, so a reader is never
/// used by two threads at once.
class AudioReader {
 public:
  virtual ~AudioReader() = default;

  /// Makes `frame` the next frame read, to the sample.
  virtual void Seek(std::int64_t frame) = 0;

  /// Fills `samples` with interleaved frames, nominally within -1..1, and returns the number of
  /// frames. Fewer than fit means that the clip, or its decodable part, has ended.
  virtual std::size_t Read(std::span<float> samples) = 0;
};

/// Sound data of one or two channels. Any number of sources can play one clip at the same time.
class AudioClip {
 public:
  virtual ~AudioClip() = default;

  virtual int SampleRate() const = 0;
  virtual int Channels() const = 0;
  virtual std::int64_t Frames() const = 0;

  /// A reader at the first frame. It may outlive the clip.
  virtual std::unique_ptr<AudioReader> OpenReader() const = 0;

  /// The length in seconds; 0 for a clip without a sample rate.
  double Length() const;

  /// The interleaved samples of the first `frames` frames, or of all when there are fewer.
  std::vector<float> Samples(std::int64_t frames) const;
};

}  // namespace Engine
