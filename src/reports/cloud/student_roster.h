#pragma once

#include <optional>
#include <vector>

#include "base/namespaces.h"
#include "base/routine.h"

namespace Quendry {
class Auth;
class PlexaResultStudent;
class UserIcon;
class Window;
}  // namespace Quendry

/// Makes the device's users match the students of a Plexa account.
namespace Quendry::StudentRoster {

using Students = std::vector<Ref<PlexaResultStudent>>;

/// A teacher's enabled students, or the one student of a student's account. Gives none, and logs,
/// unless the whole list has arrived and every row could be read.
RoutineOf<std::optional<Students>> Fetch(Ref<Auth> session);

/// A user with a stored student id matches by that id alone, and one without by exact name. Users
/// without a match are deleted with all their files, and the remaining students become new users,
/// except those whose name is taken or cannot be a folder's. Gives the kept users and then the new
/// ones, each with its student id. Changes the window's current user.
std::vector<Ref<UserIcon>> Reconcile(Window& window, Students students);

/// Makes the user current, and stores their student id in their settings if these have none.
void RememberStudentId(Window& window, const Ref<UserIcon>& user);

}  // namespace Quendry::StudentRoster
