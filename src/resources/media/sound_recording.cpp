/*
 * Records from a microphone into a clip that the sound's own source then plays back.
 * `StartRecording` makes a new capture, gives its clip to the source and lets the base class's
 * timer report the greatest length. `Play`, `Save` and `DidRecordingWork` first end the capture,
 * so that its position is final, and then use the clip only up to there.
 */
#include "resources/media/sound_recording.h"

#include <algorithm>
#include <cmath>

#include "base/files.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "base/strings.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone_capture.h"
#include "frame/logs/error.h"
#include "resources/media/playback_preferences.h"
#include "resources/media/wav_file.h"

namespace Quendry {
namespace {

constexpr std::string_view WavExtension = ".wav";

/// The root mean square, on the scale of 16-bit samples, that a room's noise stays within.
constexpr int SilenceLevel = 150;
constexpr double FullLevel = 32767;

/// The end of a recording has no position in the clip.
constexpr double EndByTimeAlone = -1;

// Comes as near to 44100 as the device allows: 8000 to 16000 gives 16000, and 48000 to 96000 gives
// 48000. A highest rate of 0 is read as 44100.
int ChooseSampleRate(Engine::RateRange rates) {
  const int highest = rates.Max > 0 ? rates.Max : SoundRecording::Khz44;
  return std::max(rates.Min, std::min(highest, SoundRecording::Khz44));
}

}  // namespace

SoundRecording::SoundRecording() = default;

SoundRecording::~SoundRecording() = default;

std::vector<std::string> SoundRecording::Devices() {
  return Engine::Microphones::Current().Devices();
}

void SoundRecording::Init(View& view, int maxSeconds, std::optional<std::string> device) {
  Sound::Init(view, FullVolume);
  _device = std::move(device);
  if (!HasValidSoundInput()) return;
  _frequency = ChooseSampleRate(Engine::Microphones::Current().Rates(_device));
  _recordingMaxSize = maxSeconds;
}

void SoundRecording::StartRecording() {
  // Ends a capture or playback still under way before its clip is replaced.
  Stop();
  if (Destroyed()) return;
  _capture = std::make_unique<Engine::MicrophoneCapture>(_device, _recordingMaxSize, _frequency);
  Native().SetClip(_capture->Clip());
  StartTimer(TimeSpan::FromSeconds(_recordingMaxSize), EndByTimeAlone);
}

// Keeps the capture, because playback and saving still need its clip and position.
void SoundRecording::StopRecording() {
  if (_capture) _capture->End();
}

bool SoundRecording::IsRecording() const {
  return _capture && _capture->IsRecording();
}

bool SoundRecording::DidRecordingWork() {
  StopRecording();
  const std::vector<float> samples = RecordedSamples();
  // Also keeps the mean below from dividing by zero.
  if (samples.empty()) return false;
  double sumOfSquares = 0;
  for (const double sample : samples) sumOfSquares += sample * sample;
  const double level = std::sqrt(sumOfSquares / static_cast<double>(samples.size()));
  // A level of 0.004 gives about 131 and counts as silence; 0.005 gives about 163 and passes.
  return ToInt(level * FullLevel) > SilenceLevel;
}

double SoundRecording::RecordingSize() const {
  return RecordedClip() ? static_cast<double>(_capture->Position()) / _frequency : 0;
}

void SoundRecording::Save(std::string filename) {
  StopRecording();
  if (!RecordedClip()) {
    Error::WriteLine("SoundRecording.Save no audio");
    return;
  }
  // "take" becomes "take.wav", while "take.WAV" stays as it is.
  if (!EndsWithIgnoreCase(filename, WavExtension)) filename += WavExtension;
  const std::filesystem::path path = Paths::Data() / filename;
  Files::CreateFolders(path.parent_path());
  Files::Write(path, EncodeWav(RecordedSamples(), _frequency, RecordedClip()->Channels()));
}

void SoundRecording::Play() {
  StopRecording();
  // The range ends playback where recording ended, not at the clip's end.
  Play(0, RecordingSize());
}

void SoundRecording::Stop() {
  StopRecording();
  Sound::Stop();
}

void SoundRecording::Purge() {
  StopRecording();
  Sound::Purge();
}

AudioClipPtr SoundRecording::RecordedClip() const {
  return _capture ? _capture->Clip() : nullptr;
}

std::vector<float> SoundRecording::RecordedSamples() const {
  const AudioClipPtr clip = RecordedClip();
  return clip ? clip->Samples(_capture->Position()) : std::vector<float>();
}

}  // namespace Quendry
