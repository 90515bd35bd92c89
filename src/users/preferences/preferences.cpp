#include "users/preferences/preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

#include "frame/logs/error.h"

namespace Quendry {
namespace {

// The stored words of each enumeration, in the order of its values.
constexpr std::array kScanTypes = {Preferences::ScanDisabled, Preferences::ScanSingleSwitch,
                                   Preferences::ScanDoubleSwitch};
constexpr std::array kCues = {Preferences::AcNone, Preferences::AcSpeech, Preferences::AcSound};
constexpr std::array kColors = {Preferences::HcYellow, Preferences::HcGreen, Preferences::HcRed,
                                Preferences::HcBlack};
constexpr std::array kSizes = {Preferences::HsNormal, Preferences::HsLarge,
                               Preferences::HsExtraLarge};
constexpr std::array kVoices = {"boy", "girl"};

template <class Enum, size_t kCount>
std::optional<Enum> FromWord(const std::array<const char*, kCount>& words,
                             const std::string& word) {
  const auto found = std::find(words.begin(), words.end(), word);
  if (found == words.end()) return std::nullopt;
  return static_cast<Enum>(found - words.begin());
}

template <class Enum, size_t kCount>
PreferenceText ToWord(const std::array<const char*, kCount>& words, Enum value) {
  const auto index = static_cast<size_t>(value);
  return index < kCount ? PreferenceText(words[index]) : std::nullopt;
}

/// Resets a stored number that lies outside its range to the range's start.
int Repaired(LongPreference& preference, int min, int max) {
  if (!Preferences::CheckRange(preference.Value(), min, max)) preference.SetValue(min);
  return preference.IntValue();
}

bool& PlexaDirtyFlag() {
  static bool dirty = false;
  return dirty;
}

}  // namespace

bool Preferences::PlexaDirty() {
  return PlexaDirtyFlag();
}

void Preferences::SetPlexaDirty(bool dirty) {
  PlexaDirtyFlag() = dirty;
}

HighlightColorType Preferences::ToHighlightColorType(const std::string& text) {
  return FromWord<HighlightColorType>(kColors, text).value_or(HighlightColorType::Yellow);
}

HighlightSizeType Preferences::ToHighlightSizeType(const std::string& text) {
  return FromWord<HighlightSizeType>(kSizes, text).value_or(HighlightSizeType::Normal);
}

void Preferences::Init(Window& window) {
  BasePreferences::Init(window);
  _studentId = Make<StringPreference>(*this, "PlexaStudentId", "");
  _studentId->SetUsersInheritGuestValue(false);
  _scanType = Make<StringPreference>(*this, "ScanType", ScanDisabled);
  _autoScanDelay = Make<LongPreference>(*this, "AutoScanDelay", 1);
  if (_autoScanDelay->Value() == 0) {
    // In older files a delay of 0 stood for no scanning.
    SetScanType(ScanType::Disabled);
    _autoScanDelay->SetValue(1);
  }
  _scanNext = Make<StringPreference>(*this, "Scan Next", InputKeyRight);
  _scanSelect = Make<StringPreference>(*this, "Scan Select", InputKeyEnter);
  _scanDevice = Make<StringPreference>(*this, "ScanDevice", SwitchAbleNet);
  const bool auditoryScan = Make<BoolPreference>(*this, "AuditoryScan", true)->Value();
  _auditoryCue = Make<StringPreference>(*this, "AuditoryCue", auditoryScan ? AcSpeech : AcNone);
  _auditoryRollover = Make<BoolPreference>(*this, "AuditoryRollover", false);
  _highlightColor = Make<StringPreference>(*this, "HighlightColor", HcYellow);
  _highlightSize = Make<StringPreference>(*this, "HighlightSize", HsNormal);
  _debounce = Make<LongPreference>(*this, "Debounce", 0);
  _password = Make<EncryptedPreference>(*this, "UserPassword", "");
  _gender = Make<StringPreference>(*this, "Gender", "");
  _onscreenKeyboard = Make<BoolPreference>(*this, "OnscreenKeyboard", false);
  _musicVolume = Make<LongPreference>(*this, "MusicVolume", MaxVolume);
  _soundEffectsVolume = Make<LongPreference>(*this, "SoundEffectsVolume", MaxVolume);
  _avatarVoice = Make<StringPreference>(*this, "avatar_voice", "");
  _userStamp = Make<SaveStamp>(*this, "plexa_last_user_pref_save");
  _softwareStamp = Make<SaveStamp>(*this, "plexa_last_software_pref_save");

  // The others travel to Plexa in the user's own record, not in the product's.
  for (const Ref<Preference>& preference : Children()) {
    preference->SetPlexaIgnoreKey(preference != _scanDevice);
  }
}

ScanType Preferences::GetScanType() const {
  if (const auto type = FromWord<ScanType>(kScanTypes, _scanType->Value())) return *type;
  Error::WriteLine("Preference.ScanType.get unsupported: " + _scanType->Value());
  return ScanType::Disabled;
}

void Preferences::SetScanType(ScanType type) {
  if (const PreferenceText word = ToWord(kScanTypes, type)) {
    _scanType->SetValue(word);
  } else {
    Error::WriteLine("Preference.ScanType.Set unsupported value??");
  }
}

int Preferences::AutoScanDelay() const {
  return Repaired(*_autoScanDelay, 1, MaxAutoScanDelay);
}

void Preferences::SetAutoScanDelay(int seconds) {
  if (CheckRange(seconds, 1, MaxAutoScanDelay)) {
    _autoScanDelay->SetValue(seconds);
  } else {
    Error::WriteLine(
        fmt::format("GlobalPreferences.AutoScanDelay.set out of bounds: {0}", seconds));
  }
}

int Preferences::Debounce() const {
  Repaired(*_autoScanDelay, 1, MaxAutoScanDelay);
  return DebounceActual();
}

int Preferences::DebounceActual() const {
  return Repaired(*_debounce, 0, MaxDebounce);
}

void Preferences::SetDebounce(int seconds) {
  if (CheckRange(seconds, 0, MaxDebounce)) {
    _debounce->SetValue(seconds);
  } else {
    Error::WriteLine(fmt::format("GlobalPreferences.Debounce.set out of range: {0}", seconds));
  }
}

ScanDevice Preferences::ScanningDevice() const {
  return _scanDevice->Value() == SwitchCorvane ? ScanDevice::Corvane : ScanDevice::AbleNet;
}

void Preferences::SetScanningDevice(ScanDevice device) {
  _scanDevice->SetValue(device == ScanDevice::Corvane ? SwitchCorvane : SwitchAbleNet);
}

AuditoryCueType Preferences::AuditoryCue() const {
  return FromWord<AuditoryCueType>(kCues, _auditoryCue->Value()).value_or(AuditoryCueType::None);
}

void Preferences::SetAuditoryCue(AuditoryCueType cue) {
  if (const PreferenceText word = ToWord(kCues, cue)) _auditoryCue->SetValue(word);
}

HighlightColorType Preferences::HighlightColor() const {
  return ToHighlightColorType(_highlightColor->Value());
}

void Preferences::SetHighlightColor(HighlightColorType color) {
  _highlightColor->SetValue(ToWord(kColors, color).value_or(HcYellow));
}

HighlightSizeType Preferences::HighlightSize() const {
  return ToHighlightSizeType(_highlightSize->Value());
}

Color Preferences::GetHighlightInformation() const {
  constexpr std::array kBrushes = {YellowBrush, GreenBrush, RedBrush, BlackBrush};
  return kBrushes.at(static_cast<size_t>(HighlightColor()));
}

void Preferences::SetMusicVolume(int volume) {
  _musicVolume->SetValue(std::clamp(volume, 0, MaxVolume));
}

void Preferences::SetSoundEffectsVolume(int volume) {
  _soundEffectsVolume->SetValue(std::clamp(volume, 0, MaxVolume));
}

AvatarVoice Preferences::GetAvatarVoice() const {
  return FromWord<AvatarVoice>(kVoices, _avatarVoice->Value()).value_or(AvatarVoice::NotDetermined);
}

void Preferences::SetAvatarVoice(AvatarVoice voice) {
  if (const PreferenceText word = ToWord(kVoices, voice)) {
    _avatarVoice->SetValue(word);
  } else {
    Error::WriteLine("SystemPreferences.Voice set to undetermined!");
  }
}

void Preferences::Save(bool handleException) {
  if (!IsModified()) return;
  SetPlexaDirty(true);
  const DateTime now = DateTime::UtcNow();
  _softwareStamp->SetDate(now);
  _userStamp->SetDate(now);
  SaveWithoutStamp(handleException);
  PushIfSynchronised();
}

}  // namespace Quendry
