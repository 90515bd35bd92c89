#include "plexa/records/plexa_user_preferences.h"

namespace Quendry {
namespace {

RoutineOf<FetchedRows<PlexaUserPreferences>> Fetch(const Ref<Auth>& session,
                                                   const std::string& studentId) {
  return FetchRows<PlexaUserPreferences>(session->Student(studentId),
                                         {"FindUserPreference", "s", {studentId}});
}

ServerCall InsertDefaults(const std::string& studentId, bool boy) {
  const char* gender = boy ? "boy" : "girl";
  return {"InsertUserPreference",
          "ssssisissiiiisss",
          {studentId, /*password*/ "", gender, /*scan_type*/ "Disabled", /*auto_scan_delay*/ 1,
           /*auditory_cue*/ "Speech", /*auditory_rollover*/ 0, /*highlight_color*/ "Yellow",
           /*highlight_size*/ "Normal", /*debounce*/ 0, /*onscreen_keyboard*/ 0,
           /*music_volume*/ 100, /*sound_effects_volume*/ 100, /*avatar_voice*/ gender,
           /*scan_next*/ "Right Arrow", /*scan_select*/ "Enter Key"}};
}

}  // namespace

QueryRoutine PlexaUserPreferences::Find(Ref<Auth> session, std::string studentId,
                                        FindDelegate result) {
  const auto found = co_await Fetch(session, studentId);
  Notify(result, found.Last(), found.Failure);
  co_return found.Succeeded();
}

QueryRoutine PlexaUserPreferences::FindOrInsert(Ref<Auth> session, std::string studentId,
                                                FindDelegate result, bool boy) {
  auto found = co_await Fetch(session, studentId);
  if (found.Succeeded() && found.Rows.empty()) {
    OptionalText insertError;
    co_await RunQuery(session->Student(studentId), InsertDefaults(studentId, boy),
                      KeepingError(insertError));
    found = co_await Fetch(session, studentId);
    if (found.Rows.empty() && insertError) found.Failure = insertError;
  }
  Notify(result, found.Last(), found.Failure);
  co_return found.Succeeded();
}

QueryRoutine PlexaUserPreferences::Update(Ref<Auth> session, Auth::QueryResult result) {
  co_return co_await session->QueryStudent(
      student_id, "UpdateUserPreference", "sssisissiiiissss",
      {password, gender, scan_type, auto_scan_delay, auditory_cue, auditory_rollover,
       highlight_color, highlight_size, debounce, onscreen_keyboard, music_volume,
       sound_effects_volume, avatar_voice, scan_next, scan_select, student_id},
      result);
}

void PlexaUserPreferences::Read(PlexaRow& row) {
  row.Read("student_id", student_id);
  row.Read("date", date);
  row.Read("password", password);
  row.Read("gender", gender);
  row.Read("scan_type", scan_type);
  row.Read("auto_scan_delay", auto_scan_delay);
  row.Read("auditory_cue", auditory_cue);
  row.Read("auditory_rollover", auditory_rollover);
  row.Read("highlight_color", highlight_color);
  row.Read("highlight_size", highlight_size);
  row.Read("debounce", debounce);
  row.Read("onscreen_keyboard", onscreen_keyboard);
  row.Read("music_volume", music_volume);
  row.Read("sound_effects_volume", sound_effects_volume);
  row.Read("avatar_voice", avatar_voice);
  row.Read("scan_next", scan_next);
  row.Read("scan_select", scan_select);
}

}  // namespace Quendry
