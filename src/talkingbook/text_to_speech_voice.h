#pragma once

#include <string_view>

namespace Quendry {

/// The settings of a synthetic voice. There is no synthesiser, so the choice of voice is not kept.
class TextToSpeechVoice {
 public:
  TextToSpeechVoice(bool /*male*/, double pitch) : _pitch(static_cast<float>(pitch)) {}
  TextToSpeechVoice(std::string_view /*voice*/, double pitch) : TextToSpeechVoice(false, pitch) {}

  float Rate() const { return 1; }
  float Pitch() const { return _pitch; }
  /// From 0 to 1.
  float Volume() const { return 0.75F; }

 private:
  float _pitch;
};

}  // namespace Quendry
