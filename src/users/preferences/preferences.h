#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "base/routine.h"
#include "frame/scanning/scan_type.h"
#include "users/preferences/encrypted_preference.h"
#include "users/preferences/save_stamp.h"

namespace Quendry {

class Auth;
class PlexaUserPreferences;

enum class AvatarVoice { Boy, Girl, NotDetermined };
enum class HighlightColorType { Yellow, Green, Red, Black };
enum class HighlightSizeType { Normal, Large, ExtraLarge };

/// The settings that every user has in every program: scanning, volumes, password and voice. A
/// program derives its own set and declares its settings after these.
class Preferences : public BasePreferences {
 public:
  static constexpr const char* HsNormal = "Normal";
  static constexpr const char* HsLarge = "Large";
  static constexpr const char* HsExtraLarge = "ExtraLarge";
  static constexpr const char* HcYellow = "Yellow";
  static constexpr const char* HcGreen = "Green";
  static constexpr const char* HcRed = "Red";
  static constexpr const char* HcBlack = "Black";
  static constexpr const char* AcNone = "None";
  static constexpr const char* AcSpeech = "Speech";
  static constexpr const char* AcSound = "Sound";
  static constexpr const char* ScanDisabled = "Disabled";
  static constexpr const char* ScanSingleSwitch = "Single";
  static constexpr const char* ScanDoubleSwitch = "Double";
  static constexpr const char* SwitchCorvane = "Corvane";
  static constexpr const char* SwitchAbleNet = "AbleNet";
  static constexpr const char* InputKeyRight = "Right Arrow";
  static constexpr const char* InputKeyEnter = "Enter Key";

  static constexpr int MaxAutoScanDelay = 8;
  static constexpr int MaxDebounce = 3;
  static constexpr int MaxVolume = 100;
  static constexpr int NormalSize = 16;
  static constexpr int LargeSize = 32;
  static constexpr int ExtraLarge = 48;

  static constexpr Color RedBrush{255, 0, 0};
  static constexpr Color YellowBrush{255, 255, 0};
  static constexpr Color GreenBrush{0, 255, 0};
  static constexpr Color BlackBrush{0, 0, 0};

  /// Whether settings have changed since they last reached Plexa.
  static bool PlexaDirty();
  static void SetPlexaDirty(bool dirty);

  static bool CheckRange(int64_t value, int min, int max) { return min <= value && value <= max; }
  static HighlightColorType ToHighlightColorType(const std::string& text);
  static HighlightSizeType ToHighlightSizeType(const std::string& text);

  void Init(Window& window);

  /// Never inherited from the guest.
  const Ref<StringPreference>& Plexa_StudentId() const { return _studentId; }

  ScanType GetScanType() const;
  void SetScanType(ScanType type);

  /// Seconds, 1 to 8. A stored value outside that is repaired; a new one is logged and dropped.
  int AutoScanDelay() const;
  void SetAutoScanDelay(int seconds);

  /// Seconds, 0 to 3, guarded in the same way.
  int Debounce() const;
  int DebounceActual() const;
  void SetDebounce(int seconds);

  ScanDevice ScanningDevice() const;
  void SetScanningDevice(ScanDevice device);
  AuditoryCueType AuditoryCue() const;
  void SetAuditoryCue(AuditoryCueType cue);

  /// Whether controls speak their caption when the pointer moves onto them.
  bool AuditoryRollover() const { return _auditoryRollover->Value(); }
  void SetAuditoryRollover(bool speak) { _auditoryRollover->SetValue(speak); }

  HighlightColorType HighlightColor() const;
  void SetHighlightColor(HighlightColorType color);
  HighlightSizeType HighlightSize() const;

  /// The colour in which the scan highlight is drawn.
  Color GetHighlightInformation() const;

  /// The on-screen keyboard is offered to everybody, whatever is stored.
  bool VirtualKeyboard() const { return true; }
  void SetVirtualKeyboard(bool wanted) { _onscreenKeyboard->SetValue(wanted); }

  // Volumes, 0 to 100.
  int MusicVolume() const { return _musicVolume->IntValue(); }
  void SetMusicVolume(int volume);
  int SoundEffectsVolume() const { return _soundEffectsVolume->IntValue(); }
  void SetSoundEffectsVolume(int volume);
  int SpeechVolume() const { return MaxVolume; }

  std::string Password() const { return _password->Value(); }
  void SetPassword(const std::string& password) { _password->SetValue(password); }
  std::string Gender() const { return _gender->Value(); }
  void SetGender(const std::string& gender) { _gender->SetValue(gender); }
  AvatarVoice GetAvatarVoice() const;
  void SetAvatarVoice(AvatarVoice voice);

  /// Stamps and saves a changed set, and pushes it once `PlexaUpdate` has succeeded for this user.
  void Save(bool handleException) override;

  /// Brings the settings of the user who is current when it starts into step with Plexa; the later
  /// save wins. Gives false when there is no session or student id, or a call failed.
  RoutineOf<bool> PlexaUpdate(bool startup);

  /// Sends the current user's records, and leaves `PlexaDirty` set when that fails.
  RoutineOf<bool> UpdateToPlexa(Ref<Auth> auth);

 private:
  /// What travels to Plexa, as it was at one moment. The current user can change during any wait.
  struct Snapshot;

  Snapshot TakeSnapshot() const;
  void UpdateIfStillCurrent(Snapshot& snapshot) const;
  RoutineOf<bool> SynchroniseUserRecord(Ref<Auth> auth, Snapshot local);
  RoutineOf<bool> SynchroniseProductRecord(Ref<Auth> auth, Snapshot local);
  void TakeUserRecord(const PlexaUserPreferences& record);
  bool TakeProductRecord(const std::string& json, DateTime date);
  void PushIfSynchronised();

  Ref<StringPreference> _studentId;
  Ref<StringPreference> _scanType;
  Ref<LongPreference> _autoScanDelay;
  Ref<StringPreference> _scanNext;
  Ref<StringPreference> _scanSelect;
  Ref<StringPreference> _scanDevice;
  Ref<StringPreference> _auditoryCue;
  Ref<BoolPreference> _auditoryRollover;
  Ref<StringPreference> _highlightColor;
  Ref<StringPreference> _highlightSize;
  Ref<LongPreference> _debounce;
  Ref<EncryptedPreference> _password;
  Ref<StringPreference> _gender;
  Ref<BoolPreference> _onscreenKeyboard;
  Ref<LongPreference> _musicVolume;
  Ref<LongPreference> _soundEffectsVolume;
  Ref<StringPreference> _avatarVoice;
  Ref<SaveStamp> _userStamp;
  Ref<SaveStamp> _softwareStamp;

  /// The ids of the students whose settings have been brought into step during this run.
  std::set<std::string> _updatedFromPlexa;
};

}  // namespace Quendry
