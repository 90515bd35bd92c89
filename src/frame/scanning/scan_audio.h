#pragma once

#include <vector>

#include "frame/scanning/scan_type.h"
#include "frame/scanning/scannable.h"

namespace Quendry {

class Window;

/// Sounds and videos that scanning gives way to while they play. They are held weakly.
class PlaybackList {
 public:
  void Add(const Ref<Object>& media);
  /// True when it was listed.
  bool Remove(const Ref<Object>& media);
  bool IsAnyPlaying(const Ref<Sound>& except) const;

 private:
  std::vector<Weak<Object>> _media;
};

/// The sound side of scanning: announces what the highlight is on.
class ScanAudio {
 public:
  /// Plays the cue for a scannable, unless that was also the last one announced or cannot be seen.
  /// True when something was played.
  bool Announce(const Ref<IScannable>& scannable, AuditoryCueType cue, const Ref<Window>& window);
  void ForgetLastAnnounced() { _lastAnnounced.Reset(); }

  /// True from the start of a speech until `Release`.
  bool HasSpeech() const { return static_cast<bool>(_speech); }
  bool IsSpeaking() const;
  void Stop();
  /// Stops the speech and lets go of it.
  void Release();

  PlaybackList& QuietList() { return _quietList; }
  PlaybackList& PauseList() { return _pauseList; }
  bool IsQuiet() const { return _quietList.IsAnyPlaying(_speech); }
  bool IsPaused() const { return _pauseList.IsAnyPlaying(_speech); }

 private:
  void Speak(const Ref<IScannable>& scannable, const Ref<Window>& window);

  /// The first sound of the speech: a scannable's own, or the head of `_ownedChain`.
  Ref<Sound> _speech;
  std::vector<Ref<Sound>> _ownedChain;
  Weak<IScannable> _lastAnnounced;
  PlaybackList _quietList;
  PlaybackList _pauseList;
};

}  // namespace Quendry
