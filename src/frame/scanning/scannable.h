#pragma once

#include <vector>

#include "base/object.h"
#include "ui/values/color.h"
#include "ui/values/geometry.h"

namespace Quendry {

class NativeSprite;
class ScanGroup;
class Sound;
class SoundResource;

/// The role of an `Object` that switch scanning can highlight and select.
class IScannable {
 public:
  virtual ~IScannable() = default;

  /// Where it is on screen. An element forwards this to its own `ActualBounds`.
  virtual Rect ActualBounds() const = 0;

  /// The group that holds it, set by that group. A member keeps its group alive.
  const Ref<ScanGroup>& ScanParent() const { return _scanParent; }
  void SetScanParent(Ref<ScanGroup> group) { _scanParent = std::move(group); }

  /// What auditory scanning says for it, one sound after the other. Empty entries are skipped.
  virtual std::vector<Ref<SoundResource>> ScanSpeakSounds() const = 0;

  /// The student has selected it.
  virtual void ScanSelect() = 0;

  /// False to be passed over for now.
  virtual bool WantsToScan() const = 0;

  /// A new sprite that marks it, which its group then owns; empty to show none.
  virtual Ref<NativeSprite> CreateHighlight(Color color) = 0;

  virtual void OnScanStateChanged(bool /*highlighted*/) {}

 private:
  Ref<ScanGroup> _scanParent;
};

/// A further role of a scannable that speaks for itself.
class ICustomAuditoryScannable {
 public:
  virtual ~ICustomAuditoryScannable() = default;

  /// Starts a sound that the scannable owns and that scanning waits for. When it gives none,
  /// `ScanSpeakSounds` are played.
  virtual Ref<Sound> StartAuditorySound() = 0;
};

}  // namespace Quendry
