/*
 * Drives switch scanning: it decides when the highlight moves, where it goes and what a press
 * selects. Init must run first, since the top view and the commands go through the window.
 * PeriodicAction calls ScanNext once _scanTimer has passed; ScanNext takes a stop from the walk,
 * lights it through its parent group, plays its cue and queues a command. ScanSelect acts on
 * _current, and enters a group or may send the walk back to the start. ResetScanning brings walk,
 * highlight, timer and current view back in line with the top view.
 */
#include "frame/scanning/scan_manager.h"

#include <algorithm>

#include "frame/events/event_manager.h"
#include "frame/scanning/scan_audio.h"
#include "frame/scanning/scan_group.h"
#include "frame/scanning/scan_settings.h"
#include "frame/scanning/scan_walk.h"
#include "frame/window/window.h"
#include "resources/media/sound.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

/// Seconds until the first step on a fresh screen.
constexpr double ShortDelay = 0.25;

/// What selecting `scannable` means: a group with a single willing member stands for that member.
Ref<IScannable> SelectionTarget(const Ref<IScannable>& scannable) {
  const Ref<ScanGroup> group = scannable.As<ScanGroup>();
  if (!group) return scannable;
  std::vector<Ref<IScannable>> willing = group->List();
  // Works on a copy, so the group keeps its members. The recursion ends at a plain scannable or at
  // a group with no or several willing members.
  std::erase_if(willing, [](const Ref<IScannable>& member) { return !member->WantsToScan(); });
  return willing.size() == 1 ? SelectionTarget(willing.front()) : scannable;
}

}  // namespace

const CommandInfo& ScanManager::ScanCommand() {
  static const CommandInfo command = CommandInfo::New();
  return command;
}

const CommandInfo& ScanManager::ScanSelectCommand() {
  static const CommandInfo command = CommandInfo::New();
  return command;
}

const CommandInfo& ScanManager::ScanCycleCommand() {
  static const CommandInfo command = CommandInfo::New();
  return command;
}

ScanManager::ScanManager()
    : _walk(std::make_unique<ScanWalk>()), _audio(std::make_unique<ScanAudio>()) {}

// Defined here because the unique_ptr members need the complete ScanWalk and ScanAudio, which the
// header only declares.
ScanManager::~ScanManager() = default;

void ScanManager::Init(const Ref<Window>& window) {
  _window = window;
  window->GetEventManager()->AddLink(this);
}

void ScanManager::Purge() {
  _audio->Release();
  if (const Ref<Window> window = _window.Lock()) window->GetEventManager()->RemoveLink(this);
}

void ScanManager::ReloadSettings(const ScanSettings& settings) {
  Debounce = settings.Debounce;
  AutoScanDelay = settings.AutoScanDelay;
  AuditoryCues = settings.AuditoryCue;
  SetScanType(settings.Type);
  // Cached highlights have the previous user's colour.
  if (const Ref<View> top = Owner()) top->Scanning()->Purge();
}

void ScanManager::SetScanType(ScanType type) {
  _scanType = type;
  // The type must be set by now: the timer restart inside does nothing for a type that does not
  // step by itself.
  ResetScanning();
}

bool ScanManager::Paused() const {
  // The two causes are independent: SetPaused(false) does not end a pause that a playing sound
  // imposes.
  return _paused || IsPausedDuringPlayback();
}

void ScanManager::SetPaused(bool paused) {
  _paused = paused;
  if (!paused) {
    ResetScanningTimer(ScanningDelay::Normal);
  } else if (RemoveHighlightsOnPause) {
    ClearHighlights();
    _current.Reset();
    StopScanAudio();
  }
}

bool ScanManager::AutoScanning() const {
  const bool stepsByItself = ManuallyInitiatedScan || _scanType == ScanType::SingleSwitch;
  return stepsByItself && _window->IsOkToScan() && !Paused();
}

bool ScanManager::WaitingForDebounce() const {
  return _debounceDeadline > Window::Now();
}

Ref<View> ScanManager::Owner() const {
  return _window->TopView();
}

void ScanManager::SetCurrentView(const Ref<View>& view) {
  _currentView = view;
}

std::string ScanManager::ToString() const {
  const auto nameOf = [](const Ref<View>& view) { return view ? view->Name() : ""; };
  return "Scan Manager:" + nameOf(Owner()) + ";" + nameOf(CurrentView()) + ";";
}

void ScanManager::ScanNext() {
  // The debounce test must come before PrepareStep, which sets a new deadline. The other way
  // round, a positive Debounce would block the steps of a single switch.
  if (Paused() || WaitingForDebounce() || !PrepareStep()) return;

  const Ref<IScannable> previous = CurrentScannable();
  // Taken out of _lastSelected, so the return to a selection happens once. If it no longer wants
  // to scan, the walk moves on instead.
  const Ref<IScannable> selected = std::exchange(_lastSelected, {}).Live();
  const bool returning = selected && selected->WantsToScan();
  if (!returning || previous != selected) ClearHighlights();
  const Ref<IScannable> current = returning ? selected : _walk->Next();
  SetCurrentScannable(current);
  if (!current) return;

  SetHighlight(current, true);
  // A walk with a single stop gives it again and again; it is lit anew, but neither spoken nor
  // queued a second time.
  if (!returning && current == previous) return;
  PlayScanAudio();
  _window->QueueCommand(ScanCommand().SubCommand(current));
}

/// Follows the top view and restarts the timer. False when there is nothing to step through yet.
bool ScanManager::PrepareStep() {
  const Ref<View> top = Owner();
  if (!top || top->IsTransitioning()) {
    ResetScanningTimer(ScanningDelay::AfterNewView);
    return false;
  }
  if (top != CurrentView()) ResetScanning();
  // Comes after ResetScanning, whose short delay would otherwise cut this step to 0.25 seconds.
  ResetScanningTimer(ScanningDelay::Normal);
  return true;
}

bool ScanManager::ScanSelect() {
  const Ref<IScannable> highlighted = CurrentScannable();
  _lastSelected.Reset();
  if (!highlighted) return false;
  if (WaitingForDebounce()) return true;
  if (Owner() != CurrentView()) {
    // Another view has come on top since the last step, and may be blocking what is highlighted.
    ResetScanning();
    return true;
  }

  StopScanAudio();
  // ClearHighlights finds its target through _current, so it has to run before the reset.
  ClearHighlights();
  _current.Reset();
  const Ref<IScannable> selected = SelectionTarget(highlighted);
  const Ref<ScanGroup> group = selected.As<ScanGroup>();
  _lastSelected = selected;
  if (group) {
    _walk->Enter(group, ScanCycles);
  } else if (ResetOnSelect) {
    ClearScanStack();
  }

  // The walk is settled before this call, so a position that the scannable sets from inside it is
  // not overwritten.
  selected->ScanSelect();
  ResetScanningTimer(group ? ScanningDelay::AfterGroupSelect : ScanningDelay::AfterScanSelect);
  _window->QueueCommand(ScanSelectCommand().SubCommand(selected));
  if (group && (_scanType == ScanType::DoubleSwitch || ManuallyInitiatedScan)) ScanNext();
  return true;
}

void ScanManager::PeriodicAction() {
  const Ref<View> top = AutoScanning() ? Owner() : nullptr;
  if (!top || top->IsTransitioning()) {
    // Each call pushes the step 0.25 seconds ahead, so after a transition or a sound that paused
    // scanning, the step follows shortly and not at once.
    ResetScanningTimer(ScanningDelay::AfterNewView);
  } else if (!_audio->HasSpeech()) {
    if (Window::Now() > _scanTimer) ScanNext();
  } else if (!_audio->IsSpeaking()) {
    _audio->Release();
    ResetScanningTimer(ScanningDelay::Normal);
  }
}

void ScanManager::ResetScanning() {
  StopScanAudio();
  ClearScanStack();
  ClearHighlights();
  ResetScanningTimer(ScanningDelay::Reset);
  _current.Reset();
  // The highlight is removed through the scannable's own parent, so this works even when its view
  // is no longer on top.
  SetHighlight(std::exchange(_lastSelected, {}).Live(), false);
  SetCurrentView(Owner());
}

void ScanManager::ClearScanStack() {
  if (const Ref<View> top = Owner()) _walk->Start(top->Scanning());
}

void ScanManager::ResetScanningTimer(ScanningDelay scanningDelay) {
  if (_scanType != ScanType::SingleSwitch && !ManuallyInitiatedScan) return;
  double seconds = ShortDelay;
  switch (scanningDelay) {
    case ScanningDelay::Reset:
    case ScanningDelay::AfterNewView:
    case ScanningDelay::AfterScanIsBusy:
      // Returns without touching _debounceDeadline, so a running debounce goes on.
      ResetScanningTimer(TimeSpan::FromSeconds(ShortDelay));
      return;
    case ScanningDelay::AfterGroupSelect:
      // A Debounce of 0.1 gives 0.25 seconds here, and one of 0.6 gives 0.6.
      seconds = std::max(Debounce, ShortDelay);
      break;
    case ScanningDelay::Normal:
    case ScanningDelay::AfterScanSelect:
    case ScanningDelay::SoundScan:
      seconds = ManuallyInitiatedScan ? ManualScanDelay : AutoScanDelay;
      // A debounce that covered the whole step would leave no moment in which a press counts.
      if (Debounce >= seconds) seconds += Debounce;
      break;
  }
  _debounceDeadline = Window::Now() + TimeSpan::FromSeconds(Debounce);
  ResetScanningTimer(TimeSpan::FromSeconds(seconds));
}

void ScanManager::ResetScanningTimer(TimeSpan delay) {
  Window::DelaySleepTimer(delay);
  // A single moment is stored, so a restart replaces the pending step and does not add a second.
  _scanTimer = Window::Now() + delay;
}

void ScanManager::SetHighlight(const Ref<IScannable>& scannable, bool highlight) {
  const Ref<ScanGroup> group = scannable ? scannable->ScanParent() : nullptr;
  if (group) group->SetHighlight(scannable, highlight);
}

void ScanManager::ClearHighlights() {
  SetHighlight(CurrentScannable(), false);
}

void ScanManager::ScanHighlightIfScanningEnabled(const Ref<IScannable>& highlight) {
  if (!highlight || _scanType == ScanType::Disabled || !Owner()) return;
  ResetScanning();
  if (!WalkTo(highlight)) {
    // Lighting some other scannable instead would put a select under the switch that the student
    // never moved there.
    ClearScanStack();
    return;
  }
  // Replaces the short delay of ResetScanning, so the highlight stays for a full step.
  ResetScanningTimer(ScanningDelay::Normal);
  SetCurrentScannable(highlight);
  SetHighlight(highlight, true);
}

bool ScanManager::WalkTo(const Ref<IScannable>& scannable) {
  const Ref<IScannable> first = _walk->Next();
  Ref<IScannable> reached = first;
  // With stops A, B and C, a search for D reads A, B, C and A again, then gives up. On success the
  // walk stands right behind the scannable, where the next step goes on.
  while (reached && reached != scannable) {
    reached = _walk->Next();
    if (reached == first) return false;
  }
  return static_cast<bool>(reached);
}

void ScanManager::PlayScanAudio() {
  const Ref<IScannable> current = CurrentScannable();
  if (current && _audio->Announce(current, AuditoryCues, _window.Lock())) {
    ResetScanningTimer(ScanningDelay::Normal);
  }
}

void ScanManager::StopScanAudio() {
  _audio->Stop();
}

void ScanManager::ResetLastScanAudible() {
  _audio->ForgetLastAnnounced();
}

void ScanManager::AddQuietDuringPlayback(const Ref<Object>& soundOrVideo) {
  StopScanAudio();
  _audio->QuietList().Add(soundOrVideo);
}

bool ScanManager::RemoveQuietDuringPlayback(const Ref<Object>& soundOrVideo) {
  return _audio->QuietList().Remove(soundOrVideo);
}

bool ScanManager::IsQuietDuringPlayback() const {
  return _audio->IsQuiet();
}

void ScanManager::AddPauseDuringPlayback(const Ref<Sound>& sound) {
  // Paused asks _audio at each check, so nothing else has to be told here.
  _audio->PauseList().Add(sound);
}

bool ScanManager::RemovePauseDuringPlayback(const Ref<Sound>& sound) {
  return _audio->PauseList().Remove(sound);
}

bool ScanManager::IsPausedDuringPlayback() const {
  return _audio->IsPaused();
}

}  // namespace Quendry
