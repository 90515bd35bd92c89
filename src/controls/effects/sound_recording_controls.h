#pragma once

#include <string_view>
#include <vector>

#include "controls/gel_button.h"
#include "ui/elements/sprite.h"

namespace Quendry {

class ProgressBar;
class SoundRecording;
class SoundRecordingControls;

enum class SoundRecordingStatus { Stopped, Recording, Playing };

class ISoundRecordingHandler {
 public:
  virtual ~ISoundRecordingHandler() = default;
  virtual void OnChangeStatus(SoundRecordingControls& control, SoundRecordingStatus status) = 0;
};

/// Record, stop and play buttons under a progress bar, which drive one recording. It warns of a
/// recording that holds only silence. Purging it leaves the recording to whoever wants it.
class SoundRecordingControls : public Sprite, public ICommandHandler {
 public:
  static constexpr std::string_view RecordIconId = "recordIcon.svg";
  static constexpr std::string_view StopIconId = "stopIcon.svg";
  static constexpr std::string_view PlayIconId = "playIcon.svg";
  static constexpr int ControlWidth = 550;
  static constexpr int ControlHeight = 150;

  /// `recording` is an earlier one to offer for playing, or empty. `displayText` has no effect.
  void Init(View& owner, const Ref<SoundRecording>& recording, int maxSeconds, bool displayText);

  int MaxSeconds() const { return _maxSeconds; }
  void SetMaxSeconds(int seconds) { _maxSeconds = seconds; }
  /// Empty until there is one.
  const Ref<SoundRecording>& Recording() const { return _recording; }
  /// Starts over with an empty recording, without telling the handlers.
  void Reset(bool purgeSound);

  SoundRecordingStatus RecordingStatus() const { return _status; }
  /// Tells the handlers, in the order in which they were added.
  void SetRecordingStatus(SoundRecordingStatus status);
  /// Handlers are held weakly.
  void AddHandler(Weak<ISoundRecordingHandler> handler) { _handlers.push_back(std::move(handler)); }
  void RemoveHandler(const Weak<ISoundRecordingHandler>& handler) {
    std::erase(_handlers, handler);
  }

  /// Has its buttons scanned just before `before`, or first when that is not scanned.
  void AddBefore(const Ref<IScannable>& before);
  void UpdateSlider(int position, int max, Color color);

  bool HandleCommand(const CommandInfo& command) override;
  void Update() override;
  void Purge() override;

 private:
  Ref<GelButton> AddButton(GelColor color, std::string_view icon, KeyInfo key, int slot);
  void TakeRecording(Ref<SoundRecording> recording);
  void EnableButtons(bool running, bool playable);
  void HighlightStop();
  void OnRecord();
  void OnStop();
  void OnPlay();

  Ref<SoundRecording> _recording;
  Ref<ProgressBar> _progress;
  Ref<GelButton> _record;
  Ref<GelButton> _stop;
  Ref<GelButton> _play;
  std::vector<Weak<ISoundRecordingHandler>> _handlers;
  SoundRecordingStatus _status = SoundRecordingStatus::Stopped;
  int _maxSeconds = 0;
};

}  // namespace Quendry
