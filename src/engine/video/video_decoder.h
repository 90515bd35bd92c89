#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

/// What the engine asks of the video module. The module holds FFmpeg, and is loaded only when a
/// video is first played, because loading FFmpeg would slow every start of the program.
namespace Engine {

struct VideoFormat {
  int Width = 0;
  int Height = 0;
  double FrameRate = 0;
  std::int64_t FrameCount = 0;
};

/// A whole sound track, as interleaved frames of one or two channels.
struct SoundTrack {
  int SampleRate = 0;
  int Channels = 0;
  std::vector<float> Samples;
};

/// One open video. Its calls block, and only one thread at a time may make them.
class VideoDecoder {
 public:
  virtual ~VideoDecoder() = default;

  /// Every member is positive.
  virtual VideoFormat Format() const = 0;

  /// Has no channels when the video has no sound.
  virtual SoundTrack ReadSound() = 0;

  /// The rows of a frame scaled to the given size, each pixel 0xFFRRGGBB; empty when it cannot be
  /// decoded. Asking for rising frames is fastest.
  virtual std::vector<std::uint32_t> ReadFrame(std::int64_t frame, int width, int height) = 0;
};

/// The module's entry. It opens a file or an http or https address and gives a new decoder, or null
/// when there is no playable video. Setting `cancelled`, which must outlive the decoder, makes any
/// blocked call give up.
using OpenVideoDecoderFunction = VideoDecoder*(const char* url, const std::atomic<bool>* cancelled);
inline constexpr const char* OpenVideoDecoderName = "VeskoraOpenVideoDecoder";

}  // namespace Engine
