#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/routine.h"
#include "users/preferences/encrypted_preference.h"
#include "users/preferences/save_stamp.h"

namespace Quendry {

class Auth;
class UserIcon;
struct PlexaSystemPreferences;
struct ServerCall;

/// The settings of the device rather than of a user, and the device's Plexa session.
class SystemPreferences : public BasePreferences {
 public:
  static constexpr const char* SystemFilename = "system.xml";
  static constexpr const char* KeyPlexaUsername = "plexa_username";
  static constexpr const char* KeyPlexaPassword = "plexa_password";
  static constexpr const char* KeyPlexaId = "plexa_id";
  static constexpr const char* KeyLoginUsername = "plexa_login_username";
  static constexpr const char* KeyLoginPassword = "plexa_login_password";
  static constexpr const char* KeyMustTypeUsername = "Must Type Username";
  static constexpr const char* KeySecureLogout = "secure_logout";
  static constexpr const char* KeyLastUser = "last_user";
  static constexpr const char* KeyGuestLogins = "Guest Logins";
  static constexpr const char* KeyAutoLoginSingleUser = "Auto Login Single User";
  static constexpr const char* KeyTeacherPassword = "teacher_password";
  static constexpr const char* KeyBestResolution = "best_resolution";
  static constexpr const char* KeyTrackUsage = "track_usage";
  static constexpr const char* KeyAutoUpdate = "auto update";
  static constexpr const char* KeyLastUpdate = "Last Update";
  static constexpr const char* KeyPlexaLastSystemPrefSave = "plexa_last_pref_save";

  void Init(Window& window);

  // The device's Plexa account.
  std::string Plexa_Username() const { return _plexaUsername->Value(); }
  void SetPlexa_Username(const std::string& name) { _plexaUsername->SetValue(name); }
  std::string Plexa_Password() const { return _plexaPassword->Value(); }
  void SetPlexa_Password(const std::string& password) { _plexaPassword->SetValue(password); }
  std::string Plexa_Id() const { return _plexaId->Value(); }
  void SetPlexa_Id(const std::string& id) { _plexaId->SetValue(id); }
  bool UsesPlexa() const;

  // What the Plexa sign-in dialog remembers for the next start.
  const Ref<EncryptedPreference>& Plexa_LoginUsername() const { return _loginUsername; }
  const Ref<EncryptedPreference>& Plexa_LoginPassword() const { return _loginPassword; }

  /// The signed-in Plexa session, or none. Not stored.
  const Ref<Auth>& GetAuth() const { return _auth; }
  void SetAuth(Ref<Auth> auth) { _auth = std::move(auth); }

  /// The student whose own account is signed in to Plexa, or none. Not stored.
  const Ref<UserIcon>& Plexa_SingleUser() const { return _singleUser; }
  void SetPlexa_SingleUser(Ref<UserIcon> user) { _singleUser = std::move(user); }

  // How users sign in and out.
  bool MustTypeUsername() const { return _mustTypeUsername->Value(); }
  void SetMustTypeUsername(bool must) { _mustTypeUsername->SetValue(must); }
  bool SecureLogout() const { return _secureLogout->Value(); }
  void SetSecureLogout(bool secure) { _secureLogout->SetValue(secure); }
  bool SecureLogoutRequired() const { return !TeacherPassword().empty() && SecureLogout(); }
  std::string LastUser() const { return _lastUser->Value(); }
  void SetLastUser(const std::string& name) { _lastUser->SetValue(name); }
  bool AllowGuestLogins() const { return _guestLogins->Value(); }
  void SetAllowGuestLogins(bool allow) { _guestLogins->SetValue(allow); }
  bool AutoLoginIfSingleUser() const { return _autoLoginSingleUser->Value(); }
  void SetAutoLoginIfSingleUser(bool automatic) { _autoLoginSingleUser->SetValue(automatic); }
  /// Empty when there is none.
  std::string TeacherPassword() const { return _teacherPassword->Value(); }
  void SetTeacherPassword(const std::string& password) { _teacherPassword->SetValue(password); }

  bool FullscreenBestResolution() const { return _bestResolution->Value(); }
  void SetFullscreenBestResolution(bool best) { _bestResolution->SetValue(best); }
  bool TrackUsage() const { return _trackUsage->Value(); }
  void SetTrackUsage(bool track) { _trackUsage->SetValue(track); }
  bool AutoUpdate() const { return _autoUpdate->Value(); }
  void SetAutoUpdate(bool automatic) { _autoUpdate->SetValue(automatic); }

  /// The last check for updates, as `DateTime` ticks in local time.
  int64_t LastUpdate() const { return _lastUpdate->Value(); }
  void SetLastUpdate(int64_t ticks) { _lastUpdate->SetValue(ticks); }

  /// The same for one user, declared when it is first asked for.
  Ref<LongPreference> GetUpdatePref(const std::string& user);
  int64_t GetLastUpdate(const std::string& user) { return GetUpdatePref(user)->Value(); }
  void SetLastUpdate(const std::string& user, int64_t ticks) {
    GetUpdatePref(user)->SetValue(ticks);
  }

  /// Stamps and saves a changed set, and pushes it once `PlexaUpdate` has succeeded.
  void Save(bool handleException) override;

  /// Brings the device and its record on Plexa into step; the later save wins. Gives false when
  /// there is no session or a call failed.
  RoutineOf<bool> PlexaUpdate(bool startup);

  /// Sends the device record.
  RoutineOf<bool> UpdateToPlexa();

 private:
  /// The call that inserts the device record, or else updates it.
  ServerCall StoreCall(const Auth& auth, bool insert) const;
  void TakeDeviceRecord(const PlexaSystemPreferences& record);

  Ref<StringPreference> _plexaUsername;
  Ref<EncryptedPreference> _plexaPassword;
  Ref<EncryptedPreference> _plexaId;
  Ref<EncryptedPreference> _loginUsername;
  Ref<EncryptedPreference> _loginPassword;
  Ref<BoolPreference> _mustTypeUsername;
  Ref<BoolPreference> _secureLogout;
  Ref<StringPreference> _lastUser;
  Ref<BoolPreference> _guestLogins;
  Ref<BoolPreference> _autoLoginSingleUser;
  Ref<EncryptedPreference> _teacherPassword;
  Ref<BoolPreference> _bestResolution;
  Ref<BoolPreference> _trackUsage;
  Ref<BoolPreference> _autoUpdate;
  Ref<LongPreference> _lastUpdate;
  Ref<SaveStamp> _stamp;
  std::map<std::string, Ref<LongPreference>> _lastUpdateCheck;

  Ref<Auth> _auth;
  Ref<UserIcon> _singleUser;
  bool _updatedFromPlexa = false;
};

}  // namespace Quendry
