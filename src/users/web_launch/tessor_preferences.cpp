/*
 * Keeps a student's or guest's product settings in step with their row on the server. Saving is an
 * update that is forced to upload; an unforced update compares dates and either uploads the local
 * set or applies the stored one. `RowFor` picks the channel, owner and queries once, and the
 * fetch, insert and update then all use that choice. Settings marked to be ignored are skipped in
 * both directions.
 */
#include <nlohmann/json.hpp>

#include "frame/logs/error.h"
#include "plexa/plexa_utils.h"
#include "plexa/records/plexa_software_preferences.h"
#include "plexa/tessor.h"
#include "users/preferences/save_stamp.h"

namespace Quendry {
namespace {

constexpr char SaveDateKey[] = "last_plexa_save_date";

/// Where the product settings of a student, or of a teacher's guest, are kept on the server.
struct SettingsRow {
  QueryChannel Channel;
  std::string OwnerId;
  const char* Find;
  const char* Insert;
  const char* Update;
};

// An empty student id means the guest, whose row belongs to the teacher and is reached through the
// teacher's channel.
SettingsRow RowFor(Auth& session, const PlexaActiveUsers& launch, const std::string& studentId) {
  if (studentId.empty()) {
    return {session.Teacher(), launch.user_id, "FindGuestPreference", "InsertGuestPreference",
            "UpdateGuestPrefs"};
  }
  return {session.Student(studentId), studentId, "FindSoftwarePreference",
          "InsertSoftwarePreference", "UpdateSoftwarePrefs"};
}

// Both key and type must match for a stamp to be reused; otherwise a new one is made.
Ref<SaveStamp> DeclareSaveDate(BasePreferences& set) {
  for (const Ref<Preference>& setting : set.Children()) {
    if (setting->Key() == SaveDateKey && setting.Is<SaveStamp>()) return setting.As<SaveStamp>();
  }
  return Make<SaveStamp>(set, SaveDateKey);
}

std::string UploadText(const BasePreferences& set) {
  JsonValue record = JsonValue::object();
  for (const Ref<Preference>& setting : set.Children()) {
    if (!setting->PlexaIgnoreKey()) setting->UpdateToPlexa(record);
  }
  return Json::ToString(record);
}

// Loops over a copy of the list, so a setting that changes the set's children while it is updated
// cannot invalidate the loop. Settings without a received value stay as they are.
void Apply(const TextDictionary& values, BasePreferences& set) {
  for (const Ref<Preference>& setting : std::vector(set.Children())) {
    const auto value = values.find(setting->PlexaKey());
    if (!setting->PlexaIgnoreKey() && value != values.end())
      setting->UpdateFromPlexa(value->second);
  }
}

}  // namespace

// A missing student id falls back to the launch's own, while an empty one is passed on and selects
// the guest.
QueryRoutine Tessor::SavePlexaPreferences(std::optional<PlexaActiveUsers> launch,
                                          OptionalText studentId,
                                          Ref<BasePreferences> preferences) {
  if (!launch) launch = PlexaActiveUser().value();
  co_return co_await UpdatePlexaPreferences(*launch, studentId.value_or(launch->student_id),
                                            preferences, /*forceThese=*/true);
}

QueryRoutine Tessor::UpdatePlexaPreferences(PlexaActiveUsers launch, std::string studentId,
                                            Ref<BasePreferences> preferences, bool forceThese) {
  SetBasePreferences(preferences);
  const Ref<SaveStamp> saveDate = DeclareSaveDate(*preferences);
  if (forceThese) {
    // The date is set before saving, so the local copy and the uploaded row carry the same one.
    saveDate->SetDate(DateTime::UtcNow());
    preferences->Save(true);
  }

  const SettingsRow row = RowFor(*PlexaAuth(), launch, studentId);
  const auto found = co_await FetchRows<PlexaSoftwarePreferences>(
      row.Channel, {row.Find, "ss", {row.OwnerId, launch.software_id}});
  // Leaves here because a failed fetch must not be mistaken for a missing row, which would lead to
  // an insert.
  if (found.Failure) {
    Error::WriteLine(*found.Failure);
    co_return false;
  }

  const std::string upload = UploadText(*preferences);
  const std::string saved = PlexaUtils::ToSql(saveDate->Date());
  const Ref<PlexaSoftwarePreferences> stored = found.Last();
  if (!stored) {
    co_return co_await RunQuery(
        row.Channel, {row.Insert, "ssss", {row.OwnerId, launch.software_id, saved, upload}},
        LoggingErrors("SoftwarePreferences failed to insert : "));
  }

  // A web launch has no settings of its own to protect, so the stored row counts as saved just now.
  const DateTime storedDate = DateTime::UtcNow();
  // Since `storedDate` is the present, an unforced update uploads only if the local date lies in
  // the future. With a local date of 10:00 at 10:05, the stored settings are applied instead.
  if (forceThese || storedDate < saveDate->Date()) {
    co_return co_await RunQuery(
        row.Channel, {row.Update, "ssss", {upload, saved, row.OwnerId, launch.software_id}},
        LoggingErrors("SoftwarePreferences failed to update : "));
  }
  if (storedDate > saveDate->Date() && stored->pref_data) {
    // Unreadable data ends the update before the date or a setting is changed.
    const std::optional<TextDictionary> values = ReadRecord<TextDictionary>(*stored->pref_data);
    if (!values) co_return false;
    saveDate->SetDate(storedDate);
    Apply(*values, *preferences);
    preferences->Save(true);
  }
  co_return true;
}

}  // namespace Quendry
