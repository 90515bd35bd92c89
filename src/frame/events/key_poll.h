#pragma once

#include <vector>

#include "base/time_span.h"
#include "frame/events/key_info.h"

namespace Engine {
class Input;
}

namespace Quendry {

class EventManager;

/// Turns the keyboard's state into queued key events, and repeats keys that are held. A key keeps
/// the modifiers that it was pressed with.
class KeyPoll {
 public:
  static constexpr TimeSpan FirstRepeatDelay = TimeSpan::FromMilliseconds(500);
  static constexpr TimeSpan RepeatDelay = TimeSpan::FromMilliseconds(50);

  /// Call once a frame. True when a key is or just was down.
  bool CheckForKeyEvents(const Engine::Input& input, EventManager& events);

 private:
  struct HeldKey {
    KeyInfo key;
    TimeSpan nextRepeat;
  };

  void ReportPress(KeyInfo key, EventManager& events);

  std::vector<HeldKey> _keyDowns;
};

}  // namespace Quendry
