#pragma once

#include <string>
#include <vector>

#include "resources/media/sound.h"

namespace Engine {
class MicrophoneCapture;
}

namespace Quendry {

/// A sound that is recorded from a microphone. Its `FinishCommand` is queued both when a recording
/// reaches its greatest length and when playing it back ends.
class SoundRecording : public Sound {
 public:
  static constexpr int Khz44 = 44100;
  static constexpr int DefaultMaxSeconds = 5;

  SoundRecording();
  ~SoundRecording() override;

  /// Whether there is a microphone.
  static bool HasValidSoundInput() { return !Devices().empty(); }
  static std::vector<std::string> Devices();

  /// No device means the default one. Without a microphone, every recording is empty.
  void Init(View& view, int maxSeconds = DefaultMaxSeconds, std::optional<std::string> device = {});

  /// The greatest length in seconds; 0 without a microphone.
  int RecordingMaxSize() const { return _recordingMaxSize; }
  void SetRecordingMaxSize(int seconds) { _recordingMaxSize = seconds; }

  /// Replaces the previous recording.
  void StartRecording();
  void StopRecording();
  bool IsRecording() const;

  /// Ends the recording, and tells whether it holds more than silence.
  bool DidRecordingWork();

  /// The length recorded so far, in seconds.
  double RecordingSize() const;
  TimeSpan Duration() const override { return TimeSpan::FromSeconds(RecordingSize()); }

  /// Ends the recording and writes it to a WAV file below the data folder, adding ".wav" to a name
  /// that lacks it. Having no recording is logged; a failure to write throws `FileError`.
  void Save(std::string filename);

  /// Plays back what was recorded.
  void Play() override;
  using Sound::Play;

  /// Also ends a recording.
  void Stop() override;
  bool Finished() const override { return !IsRecording() && !IsPlaying(); }
  void Purge() override;

 private:
  AudioClipPtr RecordedClip() const;
  std::vector<float> RecordedSamples() const;

  int _frequency = 0;
  std::optional<std::string> _device;
  int _recordingMaxSize = 0;
  std::unique_ptr<Engine::MicrophoneCapture> _capture;
};

}  // namespace Quendry
