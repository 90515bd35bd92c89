#pragma once

#include "plexa/protocol/query_types.h"
#include "ui/values/color.h"

namespace Base {
class RoutineScheduler;
}
namespace Engine {
class Texture;
}

namespace Quendry {

class Auth;
class BasePreferences;
class SpriteResource;
class UserManager;

/// On whose behalf a web page launched the program.
struct PlexaActiveUsers {
  /// The teacher's account.
  std::string user_id;
  std::string software_id;
  /// Empty when the teacher launched it.
  std::string student_id;
};

/// Stands in for the window when the program is launched from a web page: it holds the runner of
/// routines, the session and the launch record, which the launch's host sets first. What works on
/// users and their settings is defined in users/web_launch.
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

  /// A user store without a window.
  static const Ref<UserManager>& GetUserManager();
  /// The set that was last given to one of the two settings routines.
  static const Ref<BasePreferences>& GetBasePreferences();
  static void SetBasePreferences(Ref<BasePreferences> preferences);

  /// Replaces all local users, with their files, by the teacher's students or by the launched one,
  /// and then uploads the usage log. When the listing fails, the local users stay.
  static QueryRoutine SyncPlexaStudents(PlexaActiveUsers launch);

  /// Uploads the set. None stands for `PlexaActiveUser`, and for the launch's student.
  static QueryRoutine SavePlexaPreferences(std::optional<PlexaActiveUsers> launch,
                                           OptionalText studentId,
                                           Ref<BasePreferences> preferences);
  /// Takes the settings stored on Plexa, or uploads the set when there are none or `forceThese` is
  /// true. An empty `studentId` stands for the teacher's guest. After a failed look-up it does
  /// neither.
  static QueryRoutine UpdatePlexaPreferences(PlexaActiveUsers launch, std::string studentId,
                                             Ref<BasePreferences> preferences, bool forceThese);

  using GetAvatarImageDelegate =
      std::function<void(const std::shared_ptr<Engine::Texture>& picture)>;
  /// Draws a student's avatar as Plexa has it: whole, or head and shoulders. `result` gets null
  /// when there is none.
  static QueryRoutine GetAvatarImage(std::string studentId, bool full,
                                     GetAvatarImageDelegate result);

  /// Reads "a,r,g,b". Fewer parts give white, and no text gives `Colors::Transparent`.
  static Color ColorFromString(const OptionalText& text);
  /// Draws the picture, tinted, at its default position.
  static void DrawAvatarPart(Engine::Texture& target, const SpriteResource& sprite, Color color);
  /// Draws the chosen sprite of a table from id to sprite, if the table has it.
  template <class Table>
  static void DrawAvatarPart(Engine::Texture& target, const Table& choices,
                             const OptionalText& choice, Color color) {
    if (!choice || choice->empty()) return;
    for (const auto& [id, sprite] : choices) {
      if (id == *choice && sprite) DrawAvatarPart(target, *sprite, color);
    }
  }
};

}  // namespace Quendry
