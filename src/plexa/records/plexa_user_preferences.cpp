#include "plexa/records/plexa_user_preferences.h"

namespace Quendry {
namespace {

RoutineOf<FetchedRows<PlexaUserPreferences>> Fetch(const Ref<Auth>& session,
                                                   const std::string& studentId) {
  return FetchRows<PlexaUserPreferences>(session->Student(studentId),
                                         {"FindUserPreference", "s", {studentId}});
}

Ref<PlexaUserPreferences> DefaultsFor(const std::string& studentId, bool boy) {
  auto row = Make<PlexaUserPreferences>();
  row->student_id = studentId;
  row->gender = row->avatar_voice = boy ? "boy" : "girl";
  row->scan_type = "Disabled";
  row->auto_scan_delay = 1;
  row->auditory_cue = "Speech";
  row->highlight_color = "Yellow";
  row->highlight_size = "Normal";
  row->music_volume = row->sound_effects_volume = 100;
  row->scan_next = "Right Arrow";
  row->scan_select = "Enter Key";
  return row;
}

/// The settings, in the order in which both the insert and the update take them.
QueryParameters ValuesOf(const PlexaUserPreferences& row) {
  return {row.password,          row.gender,         row.scan_type,
          row.auto_scan_delay,   row.auditory_cue,   row.auditory_rollover,
          row.highlight_color,   row.highlight_size, row.debounce,
          row.onscreen_keyboard, row.music_volume,   row.sound_effects_volume,
          row.avatar_voice,      row.scan_next,      row.scan_select};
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
    co_await DefaultsFor(studentId, boy)->Insert(session, KeepingError(insertError));
    found = co_await Fetch(session, studentId);
    if (found.Rows.empty() && insertError) found.Failure = insertError;
  }
  Notify(result, found.Last(), found.Failure);
  co_return found.Succeeded();
}

QueryRoutine PlexaUserPreferences::Insert(Ref<Auth> session, Auth::QueryResult result) {
  QueryParameters values = ValuesOf(*this);
  values.emplace(values.begin(), student_id);
  co_return co_await session->QueryStudent(student_id, "InsertUserPreference", "ssssisissiiiisss",
                                           values, result);
}

QueryRoutine PlexaUserPreferences::Update(Ref<Auth> session, Auth::QueryResult result) {
  QueryParameters values = ValuesOf(*this);
  values.emplace_back(student_id);
  co_return co_await session->QueryStudent(student_id, "UpdateUserPreference", "sssisissiiiissss",
                                           values, result);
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
