#pragma once

#include <memory>
#include <string>

#include "base/time_span.h"
#include "frame/events/handlers.h"
#include "frame/scanning/scan_type.h"
#include "frame/scanning/scannable.h"

namespace Quendry {

class ScanAudio;
class ScanWalk;
class Video;
class Window;
struct ScanSettings;

/// Why the step timer is restarted, which decides how long the next step waits.
enum class ScanningDelay {
  Reset,
  Normal,
  AfterScanSelect,
  AfterGroupSelect,
  AfterNewView,
  AfterScanIsBusy,
  SoundScan,
};

/// Steps a highlight through the scan group of the window's top view, by itself or at the press of
/// a switch, speaks what it is on, and selects it.
class ScanManager : public Object, public IPeriodical {
 public:
  /// Queued with the scannable that was highlighted or selected, and with the group whose pass has
  /// come round.
  static const CommandInfo& ScanCommand();
  static const CommandInfo& ScanSelectCommand();
  static const CommandInfo& ScanCycleCommand();

  ScanManager();
  ~ScanManager() override;

  /// Links itself to the window's event manager.
  void Init(const Ref<Window>& window);
  /// Unlinks it.
  void Purge();

  /// Takes a user's settings and starts over.
  void ReloadSettings(const ScanSettings& settings);

  ScanType GetScanType() const { return _scanType; }
  /// Starts over.
  void SetScanType(ScanType type);

  /// Seconds after an automatic step or a selection in which presses are ignored.
  double Debounce = 0;
  /// Seconds between automatic steps, counted from the end of the speech.
  double AutoScanDelay = 0;
  AuditoryCueType AuditoryCues = AuditoryCueType::None;
  /// Steps by itself, `ManualScanDelay` seconds apart, whatever the scan type.
  bool ManuallyInitiatedScan = false;
  double ManualScanDelay = 2;
  bool RemoveHighlightsOnPause = false;
  /// Whether a selection sends the walk back to the top of the view.
  bool ResetOnSelect = false;
  /// The passes through an entered group before the highlight leaves it.
  int ScanCycles = 3;

  /// Also true while a sound plays that pauses scanning.
  bool Paused() const;
  void SetPaused(bool paused);
  /// Whether the highlight now steps by itself.
  bool AutoScanning() const;
  bool WaitingForDebounce() const;

  /// The window's top view.
  Ref<View> Owner() const;
  /// The view being scanned. The next step starts over when it is not the top view.
  Ref<View> CurrentView() const { return _currentView.Live(); }
  void SetCurrentView(const Ref<View>& view);
  /// Names both views, for diagnostics.
  std::string ToString() const;
  /// What is highlighted, if anything.
  Ref<IScannable> CurrentScannable() const { return _current.Live(); }
  /// Moves neither the highlight nor the walk.
  void SetCurrentScannable(const Ref<IScannable>& scannable) { _current = scannable; }

  /// Moves the highlight on; after a selection, first back to what was selected.
  void ScanNext();
  /// Selects what is highlighted, unless another view has come on top. False when nothing is
  /// highlighted, so that the key can go to others.
  bool ScanSelect();
  void PeriodicAction() override;

  /// Starts over at the top view, with nothing highlighted.
  void ResetScanning();
  void ResetScanningTimer(ScanningDelay scanningDelay);
  void ResetScanningTimer(TimeSpan delay);

  /// Shows or removes a scannable's highlight through its group.
  static void SetHighlight(const Ref<IScannable>& scannable, bool highlight);
  /// Removes the highlight of the current scannable, which stays current.
  void ClearHighlights();
  /// When scanning is on, starts over and silently moves the highlight to `highlight`. When the
  /// walk does not reach it, nothing is lit and scanning stays as the new start left it.
  void ScanHighlightIfScanningEnabled(const Ref<IScannable>& highlight);

  /// Plays the cue for the current scannable, unless that was also the last one announced.
  void PlayScanAudio();
  void StopScanAudio();
  /// Lets the scannable that was announced last be announced again.
  void ResetLastScanAudible();

  /// While a listed sound or video plays, scanning speaks quietly. Adding one stops the speech.
  void AddQuietDuringPlayback(const Ref<Object>& soundOrVideo);
  /// True when it was listed.
  bool RemoveQuietDuringPlayback(const Ref<Object>& soundOrVideo);
  bool IsQuietDuringPlayback() const;

  /// While a listed sound plays, the highlight stands still.
  void AddPauseDuringPlayback(const Ref<Sound>& sound);
  /// True when it was listed.
  bool RemovePauseDuringPlayback(const Ref<Sound>& sound);
  bool IsPausedDuringPlayback() const;

 private:
  void ClearScanStack();
  bool PrepareStep();
  /// Steps the walk until it gives `scannable`. False when it came round without it.
  bool WalkTo(const Ref<IScannable>& scannable);

  Weak<Window> _window;
  Weak<View> _currentView;
  Weak<IScannable> _current;
  Weak<IScannable> _lastSelected;
  std::unique_ptr<ScanWalk> _walk;
  std::unique_ptr<ScanAudio> _audio;
  ScanType _scanType = ScanType::Disabled;
  TimeSpan _scanTimer;
  TimeSpan _debounceDeadline;
  bool _paused = false;
};

}  // namespace Quendry
