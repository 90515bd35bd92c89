#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The sample rates that a device can capture at, in Hz. Both 0 means any.
struct RateRange {
  int Min = 0;
  int Max = 0;
};

/// A device that is capturing mono sound, for as long as this exists.
class MicrophoneStream {
 public:
  virtual ~MicrophoneStream() = default;

  /// The samples that have arrived since the last call.
  virtual std::vector<float> Take() = 0;
};

/// The system's microphones. A device is named as in `Devices`; none means the default one.
class Microphones {
 public:
  using Device = std::optional<std::string>;

  virtual ~Microphones() = default;

  /// Those of the sound card while an `AudioOutput` is open, and otherwise none, unless others have
  /// been put in their place.
  static Microphones& Current();
  /// Null goes back to the sound card's. The caller keeps ownership.
  static void SetCurrent(Microphones* microphones);

  virtual std::vector<std::string> Devices() = 0;
  virtual RateRange Rates(const Device& device) = 0;

  /// Null when the device cannot be opened.
  virtual std::unique_ptr<MicrophoneStream> Open(const Device& device, int sampleRate) = 0;
};

}  // namespace Engine
