#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "users/datatree/user_data_file.h"

namespace Quendry {

class Window;

/// A folder of the user data tree. A listing hands over its items one by one, and then an empty
/// `Ref` as the end mark. Where a folder is an argument, none stands for the root.
class UserDataPath : public UserDataItem {
 public:
  using GetFileDelegate = std::function<void(Ref<UserDataFile> file)>;
  using GetPathDelegate = std::function<void(Ref<UserDataPath> folder)>;
  using GetAllDelegate = std::function<void(Ref<UserDataItem> item)>;
  using Listing = std::optional<std::vector<std::filesystem::path>>;

  static constexpr const char* InboxFolder = "Inbox";
  static constexpr const char* KestroFolder = "Kestro";
  static constexpr const char* UsageFolder = "Usage";
  static constexpr const char* UsersFolder = "Users";

  /// The program's own folders, in lower case. Listings of the root leave them out.
  static const std::vector<std::string>& LocalRootBlackList();

  /// The data folder, which is the same for every program and account.
  static Ref<UserDataPath> GetRoot();
  static Ref<UserDataPath> GetRoot(const Window&) { return GetRoot(); }
  static Ref<UserDataPath> GetRoot(const std::string& softwareId, const std::string& userId) {
    return GetRoot();
  }

  /// The item that `directory` and `filename` lead to; either may be empty. `verifyPath` creates
  /// the directory.
  static Ref<UserDataItem> GetPath(Ref<UserDataPath> folder, const std::string& directory,
                                   const std::string& filename, bool verifyPath);
  Ref<UserDataItem> GetPath(const std::string& directory, const std::string& filename,
                            bool verifyPath) {
    return GetPath(this, directory, filename, verifyPath);
  }
  Ref<UserDataPath> GetDirectory(const std::string& directory, bool verifyPath);
  Ref<UserDataFile> GetFile(const std::string& filename, bool verifyPath);

  static Routine GetFiles(GetFileDelegate handler, Ref<UserDataPath> folder,
                          std::string extension = "");
  static Routine GetDirectories(GetPathDelegate handler, Ref<UserDataPath> folder);
  /// Files, then folders. When recursive, every folder's listing ends with its own end mark.
  static Routine GetAll(GetAllDelegate handler, Ref<UserDataPath> folder, bool recursive);

  Routine Files(GetFileDelegate handler) { return GetFiles(handler, this); }
  Routine Directories(GetPathDelegate handler) { return GetDirectories(handler, this); }
  Routine All(GetAllDelegate handler, bool recursive) { return GetAll(handler, this, recursive); }

  /// None when the folder is missing or cannot be read. The pattern is a shell's, such as "*.xml".
  static Listing GetLocalDirectories(const std::filesystem::path& folder);
  static Listing GetLocalFiles(const std::filesystem::path& folder,
                               const std::string& searchPattern);
};

}  // namespace Quendry
