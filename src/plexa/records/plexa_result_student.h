#pragma once

#include "plexa/auth.h"

namespace Quendry {

/// A student on the Plexa server. A change is mirrored in the record once the server has confirmed
/// it. Errors are logged, except by the calls that take an `Auth::QueryResult`. The `Sso` forms
/// need no session.
class PlexaResultStudent : public Object {
 public:
  using FindStudentDelegate =
      std::function<void(const Ref<PlexaResultStudent>& student, const OptionalText& error)>;

  /// Calls back with the student or an error, and not at all when there is no such student.
  static QueryRoutine Find(Ref<Auth> session, std::string studentId, FindStudentDelegate result);
  static QueryRoutine SsoFind(std::string studentId, FindStudentDelegate result);

  static QueryRoutine Insert(Ref<Auth> session, std::string studentId, std::string username,
                             std::string plexaId, OptionalText schoolId, OptionalText internalId);
  static QueryRoutine SsoInsert(std::string studentId, std::string username, std::string plexaId,
                                OptionalText schoolId, OptionalText internalId);
  /// Inserts one after another; `result` gets every delivery of every call.
  static QueryRoutine InsertMultiple(Ref<Auth> session,
                                     std::vector<Ref<PlexaResultStudent>> students,
                                     Auth::QueryResult result);

  QueryRoutine UpdateSync(Ref<Auth> session, uint8_t isActive, OptionalText schoolId);
  QueryRoutine SsoUpdateSync(uint8_t isActive, OptionalText schoolId);
  QueryRoutine UpdateInternalId(Ref<Auth> session, OptionalText internalId);
  QueryRoutine UpdatePrivacyAgreement(Ref<Auth> session, DateTime date);
  QueryRoutine UpdateTermsOfUse(Ref<Auth> session, DateTime date);
  /// Unlike the others, changes the record before it sends.
  QueryRoutine UpdateUsernameHomeEmail(Ref<Auth> session, std::string name, OptionalText email,
                                       Auth::QueryResult result);

  void Read(PlexaRow& row);

  std::string student_id;
  std::string username;
  /// The account that holds the student.
  std::string plexa_id;
  OptionalText home_password;
  OptionalText home_email;
  std::optional<DateTime> home_privacy_agreement;
  uint8_t active = 0;
  std::optional<DateTime> home_terms_of_use;
  OptionalText school_id;
  /// The school's own id for the student.
  OptionalText internal_id;

 private:
  QueryRoutine ChangeSync(QueryChannel channel, std::string function, uint8_t isActive,
                          OptionalText schoolId);
};

}  // namespace Quendry
