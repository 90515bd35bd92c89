/*
 * Turns a Plexa student list into the device's users. Fetch gets the list and refuses it whole if
 * one row is not a student, because Reconcile deletes each user the list does not account for.
 * Reconcile pairs users with students, takes paired students out of the list and adds users for
 * the rest. The stored student id lives in each user's own preferences, so a user must be made the
 * window's current one before it is read or written.
 */
#include "reports/cloud/student_roster.h"

#include <algorithm>

#include "base/files.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "plexa/auth.h"
#include "plexa/protocol/record_queries.h"
#include "plexa/records/plexa_result_student.h"
#include "users/preferences/preferences.h"
#include "users/user_manager.h"

namespace Quendry::StudentRoster {
namespace {

constexpr char FetchFailed[] = "PlexaConnect could not list the students: ";

RoutineOf<FetchedRows<PlexaResultStudent>> Query(Auth& session) {
  if (session.student_id.empty()) {
    return FetchRows<PlexaResultStudent>(
        session.Teacher(), {"GetEnabledStudents", "ss", {session.user_id, session.software_id}});
  }
  return FetchRows<PlexaResultStudent>(session.Student(session.student_id),
                                       {"GetStudent", "s", {session.student_id}});
}

/// Any JSON object reads as a student, even a proxy's error message.
bool IsNoStudent(const Ref<PlexaResultStudent>& row) {
  return row->student_id.empty() && row->username.empty();
}

Ref<PlexaResultStudent> TakeMatch(Students& students, const std::string& name,
                                  const std::string& storedId) {
  const auto match = std::ranges::find_if(students, [&](const Ref<PlexaResultStudent>& student) {
    return storedId.empty() ? student->username == name : student->student_id == storedId;
  });
  if (match == students.end()) return nullptr;
  // Copied before the erase, which invalidates the iterator. Taking the student out of the list
  // keeps a second user from matching it.
  const Ref<PlexaResultStudent> student = *match;
  students.erase(match);
  return student;
}

Ref<UserIcon> AddUserFor(UserManager& users, const PlexaResultStudent& student) {
  if (!UserManager::CanNameFolder(student.username) || users.UserExists(student.username)) {
    Error::WriteLine("PlexaConnect skipped student {}: the name cannot be used on this device",
                     student.student_id);
    return nullptr;
  }
  try {
    return users.AddUser(student.username, student.student_id);
  } catch (const FileError& failure) {
    Error::WriteLine("PlexaConnect could not add a student", failure);
    return nullptr;
  }
}

}  // namespace

RoutineOf<std::optional<Students>> Fetch(Ref<Auth> session) {
  FetchedRows<PlexaResultStudent> reply = co_await Query(*session);
  // No rows means no bad row, so an empty list can succeed and is not the same as nullopt: given
  // an empty list, Reconcile deletes every user.
  if (std::ranges::any_of(reply.Rows, IsNoStudent)) reply.Failure = "a row is no student";
  if (reply.Succeeded()) co_return std::move(reply.Rows);
  Error::WriteLine(FetchFailed + *reply.Failure);
  co_return std::nullopt;
}

std::vector<Ref<UserIcon>> Reconcile(Window& window, Students students) {
  UserManager& manager = *window.GetUserManager();
  UserManager::Users users;
  for (const Ref<UserIcon>& user : manager.ListUserIcons()) {
    window.SetUser(user);
    const std::string storedId = window.ProgramPreferences()->Plexa_StudentId()->Value();
    if (const auto student = TakeMatch(students, user->ToString(), storedId)) {
      user->SetPlexaStudentId(student->student_id);
      // Needs the id set just above, as it copies it from the user into the preferences.
      RememberStudentId(window, user);
      users.push_back(user);
    } else {
      manager.DeleteUser(user->ToString());
    }
  }
  // With users a (stored id 7) and b (no id), and students 7, 9 named b, and 12, the loop above
  // pairs a with 7 and b with 9, so only 12 is left here.
  for (const Ref<PlexaResultStudent>& student : students) {
    if (const Ref<UserIcon> user = AddUserFor(manager, *student)) users.push_back(user);
  }
  return users;
}

void RememberStudentId(Window& window, const Ref<UserIcon>& user) {
  window.SetUser(user);
  Preferences& settings = *window.ProgramPreferences();
  if (!settings.Plexa_StudentId()->Value().empty()) return;
  settings.Plexa_StudentId()->SetValue(user->PlexaStudentId());
  // A new stamp would make this device's defaults win over the student's settings on Plexa.
  settings.SaveWithoutStamp(true);
}

}  // namespace Quendry::StudentRoster
