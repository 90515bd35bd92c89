#include "users/preferences/system_preferences.h"

#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "plexa/auth.h"
#include "plexa/records/plexa_system_preferences.h"

namespace Quendry {

void SystemPreferences::Init(Window& window) {
  BasePreferences::Init(window, SystemFilename, "");
  _plexaUsername = Make<StringPreference>(*this, KeyPlexaUsername, "");
  _plexaPassword = Make<EncryptedPreference>(*this, KeyPlexaPassword, "");
  _plexaId = Make<EncryptedPreference>(*this, KeyPlexaId, "");
  _loginUsername = Make<EncryptedPreference>(*this, KeyLoginUsername, "");
  _loginPassword = Make<EncryptedPreference>(*this, KeyLoginPassword, "");
  _mustTypeUsername = Make<BoolPreference>(*this, KeyMustTypeUsername, false);
  _secureLogout = Make<BoolPreference>(*this, KeySecureLogout, true);
  _lastUser = Make<StringPreference>(*this, KeyLastUser, "");
  _guestLogins = Make<BoolPreference>(*this, KeyGuestLogins, true);
  _autoLoginSingleUser = Make<BoolPreference>(*this, KeyAutoLoginSingleUser, !AllowGuestLogins());
  _teacherPassword = Make<EncryptedPreference>(*this, KeyTeacherPassword, "");
  _bestResolution = Make<BoolPreference>(*this, KeyBestResolution, true);
  _trackUsage = Make<BoolPreference>(*this, KeyTrackUsage, true);
  _autoUpdate = Make<BoolPreference>(*this, KeyAutoUpdate, true);
  _lastUpdate = Make<LongPreference>(*this, KeyLastUpdate, 0);
  _stamp = Make<SaveStamp>(*this, KeyPlexaLastSystemPrefSave);

  const Ref<Preference> signInRules[] = {_mustTypeUsername, _secureLogout,        _lastUser,
                                         _guestLogins,      _autoLoginSingleUser, _teacherPassword};
  for (const Ref<Preference>& rule : signInRules) rule->SetPlexaIgnoreKey(true);
}

bool SystemPreferences::UsesPlexa() const {
  return (!Plexa_Username().empty() && !Plexa_Password().empty()) ||
         (!Plexa_Id().empty() && !_loginUsername->Value().empty());
}

Ref<LongPreference> SystemPreferences::GetUpdatePref(const std::string& user) {
  Ref<LongPreference>& preference = _lastUpdateCheck[user];
  if (!preference) preference = Make<LongPreference>(*this, "UserUpdates", user, 0);
  return preference;
}

void SystemPreferences::Save(bool handleException) {
  if (!IsModified()) return;
  _stamp->SetDate(DateTime::UtcNow());
  SaveWithoutStamp(handleException);
  if (_updatedFromPlexa && _auth) Window::RunCoroutine(UpdateToPlexa());
}

RoutineOf<bool> SystemPreferences::PlexaUpdate(bool startup) {
  const Ref<Auth> auth = _auth;
  if (!auth) co_return false;
  const auto found = co_await FetchRows<PlexaSystemPreferences>(
      auth->Teacher(), {"GetSystemPreferences", "s", {auth->user_id}});
  if (found.Failure) {
    Error::WriteLine(*found.Failure);
    co_return false;
  }

  const auto record = found.Last();
  if (!record) {
    if (!co_await RunQuery(auth->Teacher(), StoreCall(*auth, true),
                           LoggingErrors("SystemPreferences insert failed: "))) {
      co_return false;
    }
  } else if (record->date > _stamp->Date()) {
    TakeDeviceRecord(*record);
  } else if (record->date < _stamp->Date() && !co_await UpdateToPlexa()) {
    co_return false;
  }
  _updatedFromPlexa = true;
  co_return true;
}

RoutineOf<bool> SystemPreferences::UpdateToPlexa() {
  if (!_auth) co_return false;
  co_return co_await RunQuery(_auth->Teacher(), StoreCall(*_auth, false),
                              LoggingErrors("SystemPreferences update failed: "));
}

ServerCall SystemPreferences::StoreCall(const Auth& auth, bool insert) const {
  QueryParameters values = {_stamp->Value(),    MustTypeUsername(),      SecureLogout(), LastUser(),
                            AllowGuestLogins(), AutoLoginIfSingleUser(), TrackUsage()};
  values.emplace(insert ? values.begin() : values.end(), auth.user_id);
  if (insert) return {"InsertSystemPreferences", "ssiisiii", values};
  return {"UpdateSystemPreferences", "siisiiis", values};
}

void SystemPreferences::TakeDeviceRecord(const PlexaSystemPreferences& record) {
  _stamp->SetDate(record.date);
  SetMustTypeUsername(record.must_type_username == 1);
  SetSecureLogout(record.secure_logout == 1);
  SetLastUser(record.last_user);
  SetAllowGuestLogins(record.guest_logins == 1);
  SetAutoLoginIfSingleUser(record.auto_login_single_user == 1);
  SetTrackUsage(record.track_usage == 1);
  SaveWithoutStamp(true);
}

}  // namespace Quendry
