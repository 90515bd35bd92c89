#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/xml.h"

namespace Engine {
class Texture;
}

/// Paths in the data folder, and file operations that write a failure to the error log and give a
/// neutral result. Files are always replaced whole.
namespace Quendry::FilePath {

using Path = std::filesystem::path;

/// The folder under the root that holds one folder for each user.
inline constexpr std::string_view UserFolder = "Users";

Path GetRootPath();

/// The root joined with `directory` and `filename`, either of which may be empty. `verifyPath`
/// creates the folder. Logs and throws `std::invalid_argument` for a part that is absolute or
/// leads out of its folder.
Path GetPath(std::string_view directory, std::string_view filename = {}, bool verifyPath = false);

/// The same in a user's folder, or in the root for the guest's empty name. A name that is not that
/// of a single folder is refused in the same way.
Path GetUserPath(std::string_view username, std::string_view filename = {},
                 bool verifyPath = false);

bool UserFileExists(std::string_view username, std::string_view filename);

/// Creates the folder, and its parents, when it is missing.
void ExistsCreate(const Path& directory);
bool FileExists(const Path& filename, bool throwExceptions = false);
void Delete(const Path& filename);
/// Deletes the folder with all that is in it. Refuses the root and the folders above it.
void DeleteDirectory(const Path& directory);
/// Moves a file or folder. An existing destination is a failure and stays as it is.
void Move(const Path& source, const Path& dest);
/// Copies a file if it exists. An existing destination is a failure and stays as it is.
void Copy(const Path& sourceFilename, const Path& destFilename);
/// In local time; a year from now after a failure.
DateTime GetLastWriteTime(const Path& filename);

/// Never null: a missing or unreadable file gives a document without a root element.
XmlDocument LoadXDocument(const Path& filename);
/// For a file that will be saved again: an unreadable one is set aside as well, so that the next
/// save does not destroy it. Null when it can be neither read nor set aside: do not save over it.
XmlDocument LoadXDocumentOrSetAside(const Path& filename);
std::string LoadTextDocument(const Path& filename);
/// Null for a missing file and for one that is no PNG or JPEG picture.
std::shared_ptr<Engine::Texture> LoadTexture(const Path& filename);

// The saves give true on success. With `handleException` a failure is logged and gives false;
// without, it is thrown. An empty file name always throws `std::logic_error`.

/// The folder must exist.
bool SaveXDocument(const Path& filename, const XmlDocument& document, bool handleException = true);
/// Creates the folder.
bool SaveTextDocument(const Path& filename, std::string_view content, bool handleException = true);
/// Creates the folder, and writes a PNG file.
bool SaveTexture(const Path& filename, const Engine::Texture& texture, bool handleException = true);

}  // namespace Quendry::FilePath
