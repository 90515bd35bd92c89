#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/routine.h"
#include "users/user_icon.h"

namespace Engine {
class Texture;
}

namespace Quendry {

class Auth;
class Window;

/// The device's users and groups. A user is a folder in "Users" and a group a file beside those
/// folders; both lists are read from the disk on every call.
///
/// Names also come from the server and from group files. Whatever turns one into a path throws
/// `std::invalid_argument` for a name that is empty or could leave the folder.
class UserManager : public Object {
 public:
  using Users = std::vector<Ref<UserIcon>>;

  static constexpr const char* IconFilename = "icon.jpg";
  static constexpr const char* GroupExtension = ".group";
  static constexpr const char* XmlGroup = "Group";
  static constexpr const char* XmlUser = "User";
  static constexpr const char* XmlName = "Name";
  static constexpr int MaxUsernameLength = 35;
  static constexpr int MaxGroupnameLength = 14;

  /// Whether a teacher may choose this name. White space around it is ignored.
  static bool ValidUsername(const std::string& name);
  static bool ValidGroupname(const std::string& name);
  /// The part of those rules that concerns the name's characters.
  static bool CanNameFolder(const std::string& name);

  void Init(Window& window);
  /// A store without a window signs nobody in.
  void Init();

  // Users

  /// In the order of the device's language.
  std::vector<std::string> ListUsers() const;
  Users ListUserIcons();
  bool HasUsers() const { return !ListUsers().empty(); }
  /// Ignores case.
  bool UserExists(const std::string& user) const { return FolderName(user).has_value(); }
  /// The existing user of this name in any case, or none.
  Ref<UserIcon> UserIconFromString(const std::string& username);

  /// None stands for the signed-in user, and without a window for the folder "Users" itself.
  std::filesystem::path GetUserPath(const std::optional<std::string>& user) const;

  /// The one shared entry of a name, whether or not the user exists.
  Ref<UserIcon> GetUserIcon(const std::string& user);
  Ref<UserIcon> LookupUserIcon(const std::string& user) const;
  void AddLink(const Ref<UserIcon>& userIcon);
  void RemoveLink(const std::string& user);

  /// Creates the user, as a Plexa student too when there is a session. A failed request leaves the
  /// student id empty. Both forms throw `FileError` when the folder cannot be made.
  Routine AddUser(std::string user);
  Ref<UserIcon> AddUser(const std::string& user, std::string studentId);

  /// Deletes everything that the user has. If that user is current, the guest becomes current.
  void DeleteUser(const std::string& user);

  // Pictures

  std::filesystem::path GetUserIconFilename(const std::string& user) const;
  bool UserIconFileExists(const std::string& user) const;

  /// A new entry with this picture. With `save` it is written, which may throw `FileError`, and
  /// replaces the shared entry; without, it serves as a preview.
  Ref<UserIcon> SetUsersIcon(const Ref<UserIcon>& user, std::shared_ptr<Engine::Texture> iconSource,
                             bool save);

  // Signing in

  bool HasPassword(const Ref<UserIcon>& user);

  /// Only the settings of the current user are open, so this is false for any other.
  bool VerifyUser(const Ref<UserIcon>& userIcon, const std::string& password) const;
  bool Login(const Ref<UserIcon>& userIcon, const std::string& password);

  /// Signs a group in, which takes no password.
  bool Login(const Users& classList);

  // Groups

  std::filesystem::path GetFilename(const std::string& filename,
                                    const std::string& extension) const;
  std::vector<std::string> ListGroups() const;
  bool HasGroups() const { return !ListGroups().empty(); }
  bool GroupExists(const std::string& group) const;
  /// False when the file could not be written, which is logged.
  bool SaveGroupList(const std::string& group, const Users& users) const;
  /// The members who still exist.
  Users LoadGroupList(const std::string& group);
  void DeleteGroup(const std::string& group) const;

 private:
  /// The name of the user's folder, in its own case.
  std::optional<std::string> FolderName(const std::string& user) const;
  Ref<Auth> Session() const;

  Weak<Window> _window;
  std::filesystem::path _userFolderPath;
  /// By lower-cased name.
  std::map<std::string, Ref<UserIcon>> _userIcons;
};

}  // namespace Quendry
