/*
 * Replaces the local users with the students the server lists for a launch, then uploads the usage
 * data month by month. The users are touched only after a successful fetch, whereas the usage
 * upload runs either way and does not affect the result. The one shared `UserManager` is created
 * here too.
 */
#include "base/log.h"
#include "frame/logs/error.h"
#include "frame/logs/usage.h"
#include "plexa/records/plexa_result_student.h"
#include "plexa/tessor.h"
#include "users/user_manager.h"

namespace Quendry {
namespace {

// A launch without a student asks for the teacher's students, one with a student for that student
// alone.
RoutineOf<FetchedRows<PlexaResultStudent>> ListStudents(Auth& session,
                                                        const PlexaActiveUsers& launch) {
  if (launch.student_id.empty()) {
    return FetchRows<PlexaResultStudent>(session.Teacher(), {"GetStudents", "s", {launch.user_id}});
  }
  return FetchRows<PlexaResultStudent>(session.Student(launch.student_id),
                                       {"GetStudent", "s", {launch.student_id}});
}

/// A name that cannot be a folder, or a folder that cannot be changed, costs only that user.
bool ReplaceUsers(UserManager& users, const std::vector<Ref<PlexaResultStudent>>& students,
                  const std::string& launchedId) {
  // `&=` does not short-circuit, so after a failure the remaining users are still handled.
  bool succeeded = true;
  for (const std::string& name : users.ListUsers()) {
    succeeded &= Guarded([&] { users.DeleteUser(name); });
  }
  for (const Ref<PlexaResultStudent>& student : students) {
    // Incomplete rows are passed over without counting as a failure.
    if (student->username.empty() || student->student_id.empty()) continue;
    if (!launchedId.empty() && student->student_id != launchedId) continue;
    succeeded &= Guarded([&] {
      // The check ignores case, so of "Ann" and "ann" the first is kept. It also passes over a
      // user whose deletion failed.
      if (!users.UserExists(student->username))
        users.AddUser(student->username, student->student_id);
    });
  }
  return succeeded;
}

}  // namespace

const Ref<UserManager>& Tessor::GetUserManager() {
  // Made on the first call and shared by later ones.
  static const Ref<UserManager> users = Make<UserManager>();
  return users;
}

QueryRoutine Tessor::SyncPlexaStudents(PlexaActiveUsers launch) {
  if (launch.user_id.empty() || !PlexaAuth()) co_return false;

  LogInfo("Attaching Users");
  const auto students = co_await ListStudents(*PlexaAuth(), launch);
  if (students.Failure) Error::WriteLine(*students.Failure);
  // `&&` keeps a failed fetch from deleting the local users.
  const bool attached =
      students.Succeeded() && ReplaceUsers(*GetUserManager(), students.Rows, launch.student_id);

  LogInfo("Uploading Usage Data");
  for (const int year : Usage::GetUsageYears()) {
    for (const int month : Usage::GetUsageMonths(year))
      co_await Make<Usage>(year, month)->PlexaUpdate();
  }
  co_return attached;
}

}  // namespace Quendry
