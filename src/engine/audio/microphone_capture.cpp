/*
 * Fills a clip of fixed length from a microphone stream, one `Poll` at a time; holding `_stream`
 * is what marks the recording as running.
 */
#include "engine/audio/microphone_capture.h"

#include <algorithm>

namespace Engine {

MicrophoneCapture::MicrophoneCapture(const Microphones::Device& device, int seconds,
                                     int sampleRate) {
  if (seconds <= 0 || sampleRate <= 0) return;
  _stream = Microphones::Current().Open(device, sampleRate);
  if (!_stream) return;
  // Widened before multiplying, so that a long recording does not overflow an `int`.
  const auto samples = static_cast<std::size_t>(seconds) * static_cast<std::size_t>(sampleRate);
  _clip = std::make_shared<PcmClip>(sampleRate, 1, std::vector<float>(samples));
}

void MicrophoneCapture::End() {
  Poll();
  _stream.reset();
}

bool MicrophoneCapture::Poll() {
  if (!_stream) return false;
  const std::vector<float> samples = _stream->Take();
  _clip->Write(static_cast<std::size_t>(_position), samples);
  // `Write` drops what lies beyond the clip, so the position stops there too.
  _position = std::min(_position + std::ssize(samples), _clip->Frames());
  if (_position == _clip->Frames()) _stream.reset();
  return IsRecording();
}

}  // namespace Engine
