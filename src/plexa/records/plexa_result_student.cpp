#include "plexa/records/plexa_result_student.h"

#include "plexa/plexa_utils.h"

namespace Quendry {
namespace {

constexpr char FindError[] = "PlexaResultStudent.Find error = ";

OptionalText NoneIfEmpty(const OptionalText& text) {
  return text == "" ? std::nullopt : text;
}

}  // namespace

QueryRoutine PlexaResultStudent::Find(Ref<Auth> session, std::string studentId,
                                      FindStudentDelegate result) {
  return LookUpRecords<PlexaResultStudent>(session->Student(studentId),
                                           {"GetStudent", "s", {studentId}}, result, FindError);
}

QueryRoutine PlexaResultStudent::SsoFind(std::string studentId, FindStudentDelegate result) {
  return LookUpRecords<PlexaResultStudent>(Auth::Limited(), {"SSO_GetStudent", "s", {studentId}},
                                           result, FindError);
}

QueryRoutine PlexaResultStudent::Insert(Ref<Auth> session, std::string studentId,
                                        std::string username, std::string plexaId,
                                        OptionalText schoolId, OptionalText internalId) {
  return session->QueryTeacher("InsertStudentWithIds", "sssss",
                               {studentId, username, plexaId, schoolId, internalId},
                               LoggingErrors("PlexaResultStudent.Insert error = "));
}

QueryRoutine PlexaResultStudent::SsoInsert(std::string studentId, std::string username,
                                           std::string plexaId, OptionalText schoolId,
                                           OptionalText internalId) {
  return Auth::SsoLimitedQuery("SSO_InsertStudentWithIds", "sssss",
                               {studentId, username, plexaId, schoolId, internalId},
                               LoggingErrors("PlexaResultStudent.SsoInsert error = "));
}

QueryRoutine PlexaResultStudent::InsertMultiple(Ref<Auth> session,
                                                std::vector<Ref<PlexaResultStudent>> students,
                                                Auth::QueryResult result) {
  bool succeeded = true;
  for (const Ref<PlexaResultStudent>& student : students) {
    const QueryParameters parameters = {student->username, student->plexa_id,
                                        NoneIfEmpty(student->home_password),
                                        NoneIfEmpty(student->home_email)};
    succeeded &= co_await session->QueryTeacher("InsertStudent", "ssss", parameters, result);
  }
  co_return succeeded;
}

QueryRoutine PlexaResultStudent::UpdateSync(Ref<Auth> session, uint8_t isActive,
                                            OptionalText schoolId) {
  return ChangeSync(session->Student(student_id), "UpdateSync", isActive, schoolId);
}

QueryRoutine PlexaResultStudent::SsoUpdateSync(uint8_t isActive, OptionalText schoolId) {
  return ChangeSync(Auth::Limited(), "SSO_UpdateSync", isActive, schoolId);
}

QueryRoutine PlexaResultStudent::ChangeSync(QueryChannel channel, std::string function,
                                            uint8_t isActive, OptionalText schoolId) {
  const auto change = [&] {
    active = isActive;
    school_id = schoolId;
  };
  co_return co_await RunQuery(
      channel, {function, "iss", {isActive, schoolId, student_id}},
      WhenConfirmed(change, LoggingErrors("PlexaResultStudent.UpdateSync error = ")));
}

QueryRoutine PlexaResultStudent::UpdateInternalId(Ref<Auth> session, OptionalText internalId) {
  co_return co_await session->QueryStudent(
      student_id, "UpdateInternalId", "ss", {internalId, student_id},
      WhenConfirmed([&] { internal_id = internalId; },
                    LoggingErrors("PlexaResultStudent.UpdateInternalId error = ")));
}

QueryRoutine PlexaResultStudent::UpdatePrivacyAgreement(Ref<Auth> session, DateTime date) {
  co_return co_await session->QueryStudent(
      student_id, "UpdatePrivacy", "ss", {PlexaUtils::ToSql(date), student_id},
      WhenConfirmed([&] { home_privacy_agreement = date; },
                    LoggingErrors("PlexaResultStudent.UpdatePrivacyAgreement error = ")));
}

QueryRoutine PlexaResultStudent::UpdateTermsOfUse(Ref<Auth> session, DateTime date) {
  co_return co_await session->QueryStudent(
      student_id, "UpdateTermsOfUse", "ss", {PlexaUtils::ToSql(date), student_id},
      WhenConfirmed([&] { home_terms_of_use = date; },
                    LoggingErrors("PlexaResultStudent.UpdateTermsOfUse error = ")));
}

QueryRoutine PlexaResultStudent::UpdateUsernameHomeEmail(Ref<Auth> session, std::string name,
                                                         OptionalText email,
                                                         Auth::QueryResult result) {
  username = name;
  home_email = email;
  co_return co_await session->QueryStudent(student_id, "UpdateUsernameHomeEmail", "sss",
                                           {name, email, student_id}, result);
}

void PlexaResultStudent::Read(PlexaRow& row) {
  row.Read("student_id", student_id);
  row.Read("username", username);
  row.Read("plexa_id", plexa_id);
  row.Read("home_password", home_password);
  row.Read("home_email", home_email);
  row.Read("home_privacy_agreement", home_privacy_agreement);
  row.Read("active", active);
  row.Read("home_terms_of_use", home_terms_of_use);
  row.Read("school_id", school_id);
  row.Read("internal_id", internal_id);
}

}  // namespace Quendry
