/*
 * Finds items below a folder and lists its contents through handlers. GetFiles and GetDirectories
 * turn the paths from the two GetLocal functions into items whose parent is the listed folder, and
 * GetAll combines both and calls itself for subfolders. File errors end in TryList, so a folder
 * that cannot be read looks to a handler like an empty one: only the end mark arrives.
 */
#include "users/datatree/user_data_path.h"

#include <fnmatch.h>

#include <algorithm>

#include "base/files.h"
#include "base/strings.h"
#include "frame/logs/error.h"
#include "frame/utils/file_path.h"

namespace Quendry {
namespace {

using Entries = std::vector<Files::Path>;

// A missing folder and a logged failure both give nullopt, while a readable folder without entries
// gives an empty list.
UserDataPath::Listing TryList(const Files::Path& folder, const char* failureText,
                              const std::function<Entries()>& list) {
  try {
    if (Files::IsFolder(folder)) return list();
  } catch (const FileError& failure) {
    Error::WriteLine(failureText, failure);
  }
  return std::nullopt;
}

}  // namespace

const std::vector<std::string>& UserDataPath::LocalRootBlackList() {
  static const std::vector<std::string> names = {ToLower(InboxFolder), ToLower(KestroFolder),
                                                 ToLower(UsageFolder), ToLower(UsersFolder)};
  return names;
}

Ref<UserDataPath> UserDataPath::GetRoot() {
  return Make<UserDataPath>(FilePath::GetRootPath().string(), "");
}

Ref<UserDataItem> UserDataPath::GetPath(Ref<UserDataPath> folder, const std::string& directory,
                                        const std::string& filename, bool verifyPath) {
  if (!directory.empty()) {
    folder = Make<UserDataPath>(folder, directory);
    // The folder item is made first, so a directory name that leads out of its parent throws
    // before anything is created on disk.
    if (verifyPath) FilePath::ExistsCreate(folder->FullPath());
  }
  if (filename.empty()) return folder;
  return Make<UserDataFile>(folder, filename);
}

Ref<UserDataPath> UserDataPath::GetDirectory(const std::string& directory, bool verifyPath) {
  return GetPath(directory, "", verifyPath).As<UserDataPath>();
}

Ref<UserDataFile> UserDataPath::GetFile(const std::string& filename, bool verifyPath) {
  return GetPath("", filename, verifyPath).As<UserDataFile>();
}

Routine UserDataPath::GetFiles(GetFileDelegate handler, Ref<UserDataPath> folder,
                               std::string extension) {
  if (!folder) folder = GetRoot();
  // The extension carries its own dot: ".xml" gives the pattern "*.xml", and an empty one gives
  // "*", which matches every name.
  for (const auto& path : GetLocalFiles(folder->FullPath(), "*" + extension).value_or(Entries())) {
    handler(Make<UserDataFile>(folder, path.filename().string()));
  }
  handler(nullptr);
  // Without this statement the function would not be a coroutine, as nothing else in it awaits.
  co_return;
}

Routine UserDataPath::GetDirectories(GetPathDelegate handler, Ref<UserDataPath> folder) {
  if (!folder) folder = GetRoot();
  for (const auto& path : GetLocalDirectories(folder->FullPath()).value_or(Entries())) {
    const std::string name = path.filename();
    // The program's folders are skipped at the root only, whatever their case: "INBOX" is left out
    // there, but listed inside another folder.
    if (folder->Path().empty() && std::ranges::count(LocalRootBlackList(), ToLower(name))) continue;
    handler(Make<UserDataPath>(folder, name));
  }
  handler(nullptr);
  co_return;
}

Routine UserDataPath::GetAll(GetAllDelegate handler, Ref<UserDataPath> folder, bool recursive) {
  // Swallows the end mark of the inner listing, so that the handler gets a single one for this
  // folder. For a root with file f and folder a, which holds file x, a recursive run hands over f,
  // a, x, end, end.
  const auto passOn = [&handler](Ref<UserDataFile> file) {
    if (file) handler(file);
  };
  co_await GetFiles(passOn, folder);

  std::vector<Ref<UserDataPath>> children;
  const auto collect = [&children](Ref<UserDataPath> child) {
    if (child) children.push_back(child);
  };
  // Subfolders are collected completely before the first is handed over, so the handler cannot
  // disturb the listing in progress.
  co_await GetDirectories(collect, folder);
  for (const Ref<UserDataPath>& child : children) {
    handler(child);
    if (recursive) co_await GetAll(handler, child, true);
  }
  handler(nullptr);
}

UserDataPath::Listing UserDataPath::GetLocalDirectories(const std::filesystem::path& folder) {
  return TryList(folder, "Error: UserDataInfo.GetDirectories()",
                 [&] { return Base::Files::ListFolders(folder); });
}

UserDataPath::Listing UserDataPath::GetLocalFiles(const std::filesystem::path& folder,
                                                  const std::string& searchPattern) {
  return TryList(folder, "Error: UserDataInfo.GetFiles()", [&] {
    Entries files = Base::Files::ListFiles(folder);
    std::erase_if(files, [&](const auto& file) {
      // Zero from fnmatch means a match, so other results are erased; an empty pattern keeps every
      // file.
      return !searchPattern.empty() &&
             fnmatch(searchPattern.c_str(), file.filename().c_str(), 0) != 0;
    });
    return files;
  });
}

}  // namespace Quendry
