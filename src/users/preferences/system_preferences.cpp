#include "users/preferences/system_preferences.h"

#include "frame/window/window.h"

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
}

}  // namespace Quendry
