/*
 * Turns the frames of a clip into stereo at `MixRate`. `MixInto` interpolates within a window of
 * four frames and shifts it whenever `_phase` passes a whole clip frame; new frames come from a
 * block that is refilled from the reader. Past the end, silent frames enter the window.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr std::size_t BlockFrames = 1024;

/// The Catmull-Rom curve from `b` (t = 0) to `c` (t = 1).
float Interpolate(float a, float b, float c, float d, float t) {
  // At t = 1 the terms add up to 2 * (c - b), and half of that plus `b` is `c`, so neighbouring
  // pieces join.
  const float cubic = 3 * (b - c) + d - a;
  const float square = 2 * a - 5 * b + 4 * c - d;
  return b + 0.5F * t * (c - a + t * (square + t * cubic));
}

std::int64_t FrameAt(const AudioClip& clip, double seconds) {
  // The clamp turns the infinite default of `To` into the clip's length.
  return std::llround(std::clamp(seconds, 0.0, clip.Length()) * clip.SampleRate());
}

}  // namespace

Voice::Voice(const AudioClip& clip, PlayRange range, float volume)
    : _reader(clip.OpenReader()),
      _channels(static_cast<std::size_t>(clip.Channels())),
      _loop(range.Loop),
      _sampleRate(clip.SampleRate()),
      _volume(volume) {
  const std::int64_t first = FrameAt(clip, range.From);
  // A loop runs on without regard to `To`.
  _framesLeft = _loop ? std::numeric_limits<std::int64_t>::max() : FrameAt(clip, range.To) - first;
  _reader->Seek(first);
  // Three steps put the first frame in slot 1, where playing starts, with silence before it.
  for (std::size_t i = 1; i < _window.size(); ++i) {
    Advance();
  }
}

void Voice::MixInto(std::span<float> output) {
  const float volume = _volume;
  for (std::size_t i = 0; i + MixChannels <= output.size(); i += MixChannels) {
    const float t = static_cast<float>(_phase) / MixRate;
    for (std::size_t c = 0; c < MixChannels; ++c) {
      output[i + c] +=
          volume * Interpolate(_window[0][c], _window[1][c], _window[2][c], _window[3][c], t);
    }
    // A 22050 Hz clip moves on at every second output frame. Whole-number steps leave no rounding
    // error to build up.
    for (_phase += _sampleRate; _phase >= MixRate; _phase -= MixRate) {
      Advance();
    }
  }
}

void Voice::Advance() {
  _window = {_window[1], _window[2], _window[3], NextFrame()};
}

Voice::Frame Voice::NextFrame() {
  if (_framesLeft > 0 && _blockNext == _block.size()) {
    Refill();
  }
  if (_framesLeft <= 0) {
    return {};
  }
  // In mono both indices are the same, so the sample goes to both sides.
  const Frame frame{_block[_blockNext], _block[_blockNext + _channels - 1]};
  _blockNext += _channels;
  --_framesLeft;
  return frame;
}

void Voice::Refill() {
  _block.resize(BlockFrames * _channels);
  std::size_t frames = _reader->Read(_block);
  if (frames == 0 && _loop) {
    // A loop returns to the clip's start, not to `From`.
    _reader->Seek(0);
    frames = _reader->Read(_block);
  }
  _block.resize(frames * _channels);
  _blockNext = 0;
  if (frames == 0) {
    // Ends the voice, so that `NextFrame` does not index an empty block.
    _framesLeft = 0;
  }
}

}  // namespace Engine
