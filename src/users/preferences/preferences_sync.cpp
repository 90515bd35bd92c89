#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "base/strings.h"
#include "engine/system/reachability.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "plexa/auth.h"
#include "plexa/records/plexa_software_preferences.h"
#include "plexa/records/plexa_user_preferences.h"
#include "users/preferences/preferences.h"
#include "users/preferences/system_preferences.h"

namespace Quendry {
namespace {

constexpr const char* kUserUpdateFailed = "Preferences update failed : ";

/// A student's product settings record as the device has it.
struct ProductRecord {
  std::string studentId;
  std::string productId;
  std::string json;
  std::string stamp;

  QueryRoutine Insert(Auth& auth) const {
    return RunQuery(auth.Student(studentId),
                    {"InsertSoftwarePreference", "ssss", {studentId, productId, stamp, json}},
                    Logging("SoftwarePreferences failed to insert : "));
  }

  QueryRoutine Update(Auth& auth) const {
    return RunQuery(auth.Student(studentId),
                    {"UpdateSoftwarePrefs", "ssss", {json, stamp, studentId, productId}},
                    Logging("SoftwarePreferences failed to update : "));
  }

  ReplyCallback Logging(const std::string& prefix) const {
    return [prefix, id = studentId](const OptionalText&, const OptionalText& error) {
      if (!error) return;
      const bool aboutStudent = Contains(*error, "student_id");
      Error::WriteLine(prefix +
                       (aboutStudent ? fmt::format("!{} student_id='{}'", *error, id) : *error));
    };
  }
};

std::string Or(const std::string& text, const std::string& fallback) {
  return text.empty() ? fallback : text;
}

}  // namespace

struct Preferences::Snapshot {
  std::string user;
  Ref<PlexaUserPreferences> userRecord;
  ProductRecord product;
  DateTime productDate;
};

Preferences::Snapshot Preferences::TakeSnapshot() const {
  const auto record = Make<PlexaUserPreferences>();
  record->student_id = _studentId->Value();
  record->date = _userStamp->Date();
  record->password = Password();
  record->gender = Gender();
  record->scan_type = _scanType->Value();
  record->auto_scan_delay = _autoScanDelay->IntValue();
  record->auditory_cue = _auditoryCue->Value();
  record->auditory_rollover = AuditoryRollover();
  record->highlight_color = _highlightColor->Value();
  record->highlight_size = _highlightSize->Value();
  record->debounce = _debounce->IntValue();
  record->onscreen_keyboard = _onscreenKeyboard->Value();
  record->music_volume = MusicVolume();
  record->sound_effects_volume = SoundEffectsVolume();
  record->avatar_voice = _avatarVoice->Value();
  record->scan_next = _scanNext->Value();
  record->scan_select = _scanSelect->Value();

  JsonValue settings = JsonValue::object();
  for (const Ref<Preference>& preference : Children()) {
    if (!preference->PlexaIgnoreKey()) preference->UpdateToPlexa(settings);
  }
  return {User(),
          record,
          {record->student_id, GetWindow()->PlexaId(), Json::ToString(settings),
           _softwareStamp->Value()},
          _softwareStamp->Date()};
}

void Preferences::UpdateIfStillCurrent(Snapshot& snapshot) const {
  if (User() == snapshot.user) snapshot = TakeSnapshot();
}

RoutineOf<bool> Preferences::PlexaUpdate(bool startup) {
  const Ref<Auth> auth = Window::PlexaAuth();
  const Snapshot local = TakeSnapshot();
  if (!auth || local.product.studentId.empty()) co_return false;
  const bool userRecordAgrees = co_await SynchroniseUserRecord(auth, local);
  const bool productRecordAgrees = co_await SynchroniseProductRecord(auth, local);
  if (!userRecordAgrees || !productRecordAgrees) co_return false;
  _updatedFromPlexa.insert(local.product.studentId);
  co_return true;
}

RoutineOf<bool> Preferences::SynchroniseUserRecord(Ref<Auth> auth, Snapshot local) {
  Ref<PlexaUserPreferences> remote;
  const auto keep = [&remote](const Ref<PlexaUserPreferences>& found, const OptionalText& error) {
    remote = found;
    if (error) Error::WriteLine(*error);
  };
  if (!co_await PlexaUserPreferences::Find(auth, local.product.studentId, keep)) co_return false;

  UpdateIfStillCurrent(local);
  if (!remote) {
    co_return co_await local.userRecord->Insert(auth,
                                                LoggingErrors("Preferences insert failed : "));
  }
  if (remote->date < local.userRecord->date) {
    co_return co_await local.userRecord->Update(auth, LoggingErrors(kUserUpdateFailed));
  }
  if (remote->date == local.userRecord->date) co_return true;
  if (User() != local.user) co_return false;
  TakeUserRecord(*remote);
  co_return true;
}

RoutineOf<bool> Preferences::SynchroniseProductRecord(Ref<Auth> auth, Snapshot local) {
  const auto found = co_await FetchRows<PlexaSoftwarePreferences>(
      auth->Student(local.product.studentId),
      {"FindSoftwarePreference", "ss", {local.product.studentId, local.product.productId}});
  if (found.Failure) {
    Error::WriteLine(*found.Failure);
    co_return false;
  }

  UpdateIfStillCurrent(local);
  const Ref<PlexaSoftwarePreferences> remote = found.Last();
  if (!remote) co_return co_await local.product.Insert(*auth);
  if (IsNullOrEmpty(remote->pref_data) || remote->date < local.productDate) {
    co_return co_await local.product.Update(*auth);
  }
  if (remote->date == local.productDate) co_return true;
  if (User() != local.user) co_return false;
  co_return TakeProductRecord(*remote->pref_data, remote->date);
}

void Preferences::TakeUserRecord(const PlexaUserPreferences& record) {
  _userStamp->SetDate(record.date);
  SetPassword(record.password);
  SetGender(Or(record.gender, Gender()));
  _scanType->SetValue(Or(record.scan_type, Or(_scanType->Value(), ScanDisabled)));
  _autoScanDelay->SetValue(record.auto_scan_delay);
  SetAuditoryRollover(record.auditory_rollover == 1);
  _auditoryCue->SetValue(Or(record.auditory_cue, AcNone));
  _highlightColor->SetValue(Or(record.highlight_color, HcYellow));
  _highlightSize->SetValue(Or(record.highlight_size, HsNormal));
  _debounce->SetValue(record.debounce);
  SetVirtualKeyboard(record.onscreen_keyboard == 1);
  SetMusicVolume(record.music_volume);
  SetSoundEffectsVolume(record.sound_effects_volume);
  _avatarVoice->SetValue(record.avatar_voice);
  _scanNext->SetValue(record.scan_next);
  _scanSelect->SetValue(record.scan_select);
  SaveWithoutStamp(true);
}

bool Preferences::TakeProductRecord(const std::string& json, DateTime date) {
  const std::optional<TextDictionary> settings = Auth::DeserializeObject<TextDictionary>(json);
  if (!settings) return false;
  _softwareStamp->SetDate(date);
  for (const Ref<Preference>& preference : Children()) {
    const auto setting = settings->find(preference->PlexaKey());
    if (!preference->PlexaIgnoreKey() && setting != settings->end()) {
      preference->UpdateFromPlexa(setting->second);
    }
  }
  SaveWithoutStamp(true);
  return true;
}

void Preferences::PushIfSynchronised() {
  const Ref<Window> window = GetWindow();
  if (!window || !_updatedFromPlexa.contains(_studentId->Value())) return;
  const Ref<SystemPreferences>& device = window->GetSystemPreferences();
  if (device->UsesPlexa() && device->GetAuth() && Engine::IsInternetReachable()) {
    Window::RunCoroutine(UpdateToPlexa(device->GetAuth()));
  }
}

RoutineOf<bool> Preferences::UpdateToPlexa(Ref<Auth> auth) {
  const Snapshot local = TakeSnapshot();
  if (!auth || local.product.studentId.empty()) co_return false;
  const bool userRecordSent =
      co_await local.userRecord->Update(auth, LoggingErrors(kUserUpdateFailed));
  const bool productRecordSent = co_await local.product.Update(*auth);
  const bool sent = userRecordSent && productRecordSent;
  SetPlexaDirty(!sent);
  co_return sent;
}

}  // namespace Quendry
