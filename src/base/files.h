#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"

namespace Base {

/// A file operation failed. The message names the file and the system's reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The one door to the file system for a user's data. Bytes travel as `std::string`. Every
/// function throws `FileError` on failure, and what it has changed is on the disk when it returns.
namespace Files {

using Path = std::filesystem::path;

/// The whole file, or none when there is no such file.
std::optional<std::string> ReadIfExists(const Path& path);
std::string Read(const Path& path);

/// Replaces the file whole, readable by its owner only. After a failure or a crash it holds the old
/// bytes or the new. The folder must exist. The temporary file's name ends in ".tmp".
void Write(const Path& path, std::string_view bytes);

/// Replaces the file as `Write` does, with what `write` puts into the stream. The stream sends its
/// bytes to the temporary file in blocks as they come, and throws `FileError` from the operation
/// whose block could not be written; the file is replaced only after `write` has returned. When
/// anything throws, the file keeps its old bytes.
void WriteStreamed(const Path& path, const std::function<void(std::ostream& out)>& write);

/// Adds to the end of a log, without waiting for the disk.
void Append(const Path& path, std::string_view bytes);

/// Renames an unreadable file to "name.bad", or "name.bad2" and so on, and returns the new path.
Path SetAside(const Path& path);

/// Moves a file or folder, replacing a file at `to`.
void Rename(const Path& from, const Path& to);
void CreateFolders(const Path& path);

/// Removing what is not there is no failure.
void Remove(const Path& path);
void RemoveFolder(const Path& path);

/// These two never throw: what cannot be looked at counts as absent.
bool IsFile(const Path& path);
bool IsFolder(const Path& path);

/// The entries of a folder in byte order of their names; none when the folder is missing.
std::vector<Path> ListFiles(const Path& folder, std::string_view ending = "");
std::vector<Path> ListFolders(const Path& folder);

/// In local time.
DateTime LastWriteTime(const Path& path);

/// True when `name` can only mean an entry of one folder: not empty, "." or "..", and without a
/// slash, a backslash or NUL.
bool IsPlainName(std::string_view name);

/// True when joining `relative` to a folder cannot lead out of that folder.
bool StaysInside(std::string_view relative);

enum class Operation { Read, Create, Write, Sync, Rename, Remove, CreateFolder, Append };

/// For tests: asked before every step that touches the disk. A non-zero answer is the `errno`
/// with which that step fails. An empty function turns it off.
using FaultInjector = std::function<int(Operation operation, const Path& path)>;
void SetFaultInjector(FaultInjector injector);

}  // namespace Files
}  // namespace Base
