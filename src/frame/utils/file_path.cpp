/*
 * Builds paths inside the data folder, and loads, saves, moves and deletes files. Path building is
 * strict: JoinInside throws for a part that leads out of its folder. File operations are lenient:
 * they run inside Attempt or a try block of their own, which logs a std::exception and leaves the
 * caller with a default result. The saves share Save, which lets a failure through when
 * handleException is false.
 */
#include "frame/utils/file_path.h"

#include <stdexcept>

#include "base/files.h"
#include "base/paths.h"
#include "engine/image/image_codec.h"
#include "frame/logs/error.h"

namespace Quendry::FilePath {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Runs `action`, and logs its failure under `message`. Returns whether it ran to its end.
template <class Action>
bool Attempt(const std::string& message, Action action) {
  // A variable that action assigns keeps its earlier default when the failure comes before the
  // assignment. Anything not derived from std::exception passes through.
  try {
    action();
    return true;
  } catch (const std::exception& failure) {
    Error::WriteLine(message, failure);
    return false;
  }
}

template <class Write>
bool Save(const Path& filename, bool handleException, Write write) {
  if (filename.empty()) {
    Error::WriteLine("Invalid filename");
    throw std::logic_error("Invalid filename!");
  }
  if (handleException) return Attempt("Error saving " + filename.string(), write);
  write();
  return true;
}

void WriteIntoFolder(const Path& filename, std::string_view bytes) {
  // A bare name such as a.txt has no parent, and no folder has to be created for it.
  if (filename.has_parent_path()) Files::CreateFolders(filename.parent_path());
  Files::Write(filename, bytes);
}

[[noreturn]] void RefuseName(std::string_view name) {
  const std::string message = fmt::format("Invalid name in a path: {}", name);
  Error::WriteLine(message);
  throw std::invalid_argument(message);
}

Path JoinInside(const Path& folder, std::string_view relative) {
  // Joining an empty part would add a trailing separator to the path.
  if (relative.empty()) return folder;
  // Tested before the join, because operator/ drops the folder when the right side is absolute.
  if (!Files::StaysInside(relative)) RefuseName(relative);
  return folder / relative;
}

void RequireVacant(const Path& path) {
  if (std::filesystem::exists(path)) throw FileError(path.string() + " already exists");
}

bool HoldsRoot(const Path& directory) {
  const Path root = std::filesystem::weakly_canonical(GetRootPath());
  // The way from directory to the root starts with .. unless directory is the root or lies above
  // it. For a root /data/app, the directory /data gives app and the root itself gives a dot, both
  // true; /data/app/Users gives .. and so false. It is empty when no relative path exists.
  const Path way = root.lexically_relative(std::filesystem::weakly_canonical(directory));
  return !way.empty() && *way.begin() != "..";
}

/// Null, and logged, when the file exists but cannot be read.
XmlDocument TryLoadXml(const Path& filename) {
  XmlDocument document;
  Attempt("Error loading xml " + filename.string(), [&] {
    const std::optional<std::string> bytes = Files::ReadIfExists(filename);
    document = bytes ? Xml::Parse(*bytes) : Xml::NewDocument();
  });
  return document;
}

}  // namespace

Path GetRootPath() {
  return Paths::Data();
}

Path GetPath(std::string_view directory, std::string_view filename, bool verifyPath) {
  const Path folder = JoinInside(GetRootPath(), directory);
  // Joined as a second step, so that filename cannot climb out of directory: ../b is refused even
  // where the result would still lie under the root.
  const Path path = JoinInside(folder, filename);
  if (verifyPath) ExistsCreate(folder);
  return path;
}

Path GetUserPath(std::string_view username, std::string_view filename, bool verifyPath) {
  if (username.empty()) return GetPath({}, filename, verifyPath);
  // GetPath accepts parts with separators, so a name such as a/b has to be refused here.
  if (!Files::IsPlainName(username)) RefuseName(username);
  return GetPath((Path(UserFolder) / username).string(), filename, verifyPath);
}

bool UserFileExists(std::string_view username, std::string_view filename) {
  return FileExists(GetUserPath(username, filename));
}

void ExistsCreate(const Path& directory) {
  Attempt("Error creating directory", [&] { Files::CreateFolders(directory); });
}

bool FileExists(const Path& filename, bool throwExceptions) {
  try {
    // A folder or a missing file gives false without an exception; the handler is for failures of
    // the query itself.
    return std::filesystem::is_regular_file(filename);
  } catch (const std::exception& failure) {
    if (throwExceptions) throw;
    Error::WriteLine(failure);
    return false;
  }
}

void Delete(const Path& filename) {
  Attempt("Error deleting: " + filename.string(), [&] { Files::Remove(filename); });
}

void DeleteDirectory(const Path& directory) {
  if (!Files::IsFolder(directory)) return;
  Attempt("Error deleting directory", [&] {
    // Thrown inside Attempt, so the refusal is logged and does not reach the caller.
    if (HoldsRoot(directory)) throw FileError(directory.string() + " holds all of the data");
    Files::RemoveFolder(directory);
  });
}

void Move(const Path& source, const Path& dest) {
  // Equal paths end here, as RequireVacant would take the source for an obstacle in its own way.
  if (source.empty() || dest.empty() || source == dest) return;
  try {
    RequireVacant(dest);
    Files::Rename(source, dest);
  } catch (const std::exception& failure) {
    Error::WriteLine(failure);
  }
}

void Copy(const Path& sourceFilename, const Path& destFilename) {
  Attempt("Error copying: " + sourceFilename.string() + " to " + destFilename.string(), [&] {
    const std::optional<std::string> bytes = Files::ReadIfExists(sourceFilename);
    // A missing source ends quietly, even when the destination exists.
    if (!bytes) return;
    RequireVacant(destFilename);
    Files::Write(destFilename, *bytes);
  });
}

DateTime GetLastWriteTime(const Path& filename) {
  DateTime time = DateTime::Now().AddYears(1);
  Attempt("Error in GetLastWriteTime", [&] { time = Files::LastWriteTime(filename); });
  return time;
}

XmlDocument LoadXDocument(const Path& filename) {
  const XmlDocument document = TryLoadXml(filename);
  return document ? document : Xml::NewDocument();
}

XmlDocument LoadXDocumentOrSetAside(const Path& filename) {
  if (XmlDocument document = TryLoadXml(filename)) return document;
  const bool setAside =
      Attempt("Error setting aside " + filename.string(), [&] { Files::SetAside(filename); });
  return setAside ? Xml::NewDocument() : nullptr;
}

std::string LoadTextDocument(const Path& filename) {
  std::string text;
  Attempt("Error loading text document " + filename.string(),
          [&] { text = Files::ReadIfExists(filename).value_or(""); });
  if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
  return text;
}

std::shared_ptr<Engine::Texture> LoadTexture(const Path& filename) {
  std::shared_ptr<Engine::Texture> texture;
  Attempt("Error loading picture " + filename.string(), [&] {
    const std::optional<std::string> bytes = Files::ReadIfExists(filename);
    if (!bytes) return;
    texture = Engine::DecodeImage(*bytes);
    // Turns an undecodable picture into a logged failure. A missing file has already returned
    // without a log entry.
    if (!texture) throw FileError("Not a readable PNG or JPEG picture");
  });
  return texture;
}

bool SaveXDocument(const Path& filename, const XmlDocument& document, bool handleException) {
  // The document must not be null, so callers have to catch the null that LoadXDocumentOrSetAside
  // can give.
  return Save(filename, handleException, [&] { Xml::Save(filename, *document); });
}

bool SaveTextDocument(const Path& filename, std::string_view content, bool handleException) {
  return Save(filename, handleException, [&] { WriteIntoFolder(filename, content); });
}

bool SaveTexture(const Path& filename, const Engine::Texture& texture, bool handleException) {
  // The picture is encoded before WriteIntoFolder starts, so a failed encoding creates no folder
  // and leaves an existing file alone.
  return Save(filename, handleException,
              [&] { WriteIntoFolder(filename, Engine::EncodePng(texture)); });
}

}  // namespace Quendry::FilePath
