#pragma once

#include "plexa/protocol/query_types.h"

namespace Base {
class RoutineScheduler;
}

namespace Quendry {

class Auth;

/// On whose behalf a web page launched the program.
struct PlexaActiveUsers {
  /// The teacher's account.
  std::string user_id;
  std::string software_id;
  /// Empty when the teacher launched it.
  std::string student_id;
};

/// Stands in for the window when the program is launched from a web page: it holds the runner of
/// routines, the session and the launch record, which the launch's host sets first.
class Tessor {
 public:
  static constexpr char SoftwareDatabase[] = "quendry_software";

  /// What `Window::RunCoroutine` uses when there is no main window. The host steps it.
  static const Ref<RoutineScheduler>& NativeObjectToRunCoroutine();
  static void SetNativeObjectToRunCoroutine(Ref<RoutineScheduler> runner);

  /// What `Window::PlexaAuth` gives when there is no main window.
  static const Ref<Auth>& PlexaAuth();
  static void SetPlexaAuth(Ref<Auth> session);

  static const std::optional<PlexaActiveUsers>& PlexaActiveUser();
  static void SetPlexaActiveUser(std::optional<PlexaActiveUsers> launch);
};

}  // namespace Quendry
