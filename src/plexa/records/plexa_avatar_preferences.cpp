#include "plexa/records/plexa_avatar_preferences.h"

#include "plexa/plexa_utils.h"

namespace Quendry {

ServerCall PlexaAvatarPreferences::Lookup(const std::string& studentId) {
  return {"GetAvatarPref", "s", {studentId}};
}

QueryParameters PlexaAvatarPreferences::Values() const {
  return {PlexaUtils::ToSql(date.value()),
          is_boy,
          color,
          head_id,
          skin_color,
          hair_id,
          hair_color,
          eyebrow_id,
          eye_id,
          eye_color,
          nose_id,
          glasses_id,
          mouth_id,
          beard_id,
          transportation_id,
          hat_id};
}

QueryRoutine PlexaAvatarPreferences::Insert(Ref<Auth> session, Auth::QueryResult result) const {
  QueryParameters values = Values();
  values.insert(values.begin(), student_id);
  return session->QueryStudent(student_id, "InsertAvatarPrefs", "ssissssssssssssss", values,
                               result);
}

QueryRoutine PlexaAvatarPreferences::Update(Ref<Auth> session, Auth::QueryResult result) const {
  QueryParameters values = Values();
  values.emplace_back(student_id);
  return session->QueryStudent(student_id, "UpdateAvatarPrefs", "sisssssssssssssss", values,
                               result);
}

QueryRoutine PlexaAvatarPreferences::EnsureExists(Ref<Auth> session,
                                                  Auth::QueryResult result) const {
  return session->QueryStudentIfNotExist(
      student_id, Lookup(student_id),
      {"InitAvatarPref", "ss", {student_id, PlexaUtils::ToSql(date.value())}}, result);
}

QueryRoutine PlexaAvatarPreferences::UpdateToPlexa(Ref<Auth> session, Auth::QueryResult result) {
  date = DateTime::UtcNow();
  return Update(std::move(session), std::move(result));
}

void PlexaAvatarPreferences::Read(PlexaRow& row) {
  row.Read("student_id", student_id);
  row.Read("date", date);
  row.Read("is_boy", is_boy);
  row.Read("color", color);
  row.Read("head_id", head_id);
  row.Read("skin_color", skin_color);
  row.Read("hair_id", hair_id);
  row.Read("hair_color", hair_color);
  row.Read("eyebrow_id", eyebrow_id);
  row.Read("eye_id", eye_id);
  row.Read("eye_color", eye_color);
  row.Read("nose_id", nose_id);
  row.Read("glasses_id", glasses_id);
  row.Read("mouth_id", mouth_id);
  row.Read("beard_id", beard_id);
  row.Read("transportation_id", transportation_id);
  row.Read("hat_id", hat_id);
}

}  // namespace Quendry
