#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Texture;
}

/// The bridge to the platform's file, photo and sharing services. Only sharing exists here: the
/// other requests register their callback and answer at once. A later registration of a kind
/// replaces the earlier one.
namespace Quendry::NativeFile {

using NativeFileCallback = std::function<void(const std::string& filename)>;
using NativePhotoCallback = std::function<void(int page, int pos, int pageTotal, int totalPhotos,
                                               const std::shared_ptr<Engine::Texture>& photo)>;
using NativePhotoAuthorizationCallback = std::function<void(bool authorized)>;

inline constexpr bool IsSandboxed = false;
inline constexpr bool IsFromAppStore = false;

void FileChooser(const std::string& fileTypes, const std::string& initialDirectory,
                 NativeFileCallback callback);
void FolderChooser(const std::string& initialDirectory, NativeFileCallback callback);
void FileSave(const std::string& fileType, const std::string& filename, const std::string& data,
              const std::string& initialDirectory, NativeFileCallback callback);
bool FileLaunch(const std::filesystem::path& path);

void PhotoLoader(int page, int itemsPerPage, NativePhotoCallback callback);
bool GetPhotoAuthorization(NativePhotoAuthorizationCallback callback);
std::shared_ptr<Engine::Texture> PhotoFileLoader(const std::string& filename);

/// Hands the file to the system's opener, which takes no message. A failure is logged.
void NativeShare(const std::filesystem::path& filename, const std::string& message);

// The entry points by which a service answers

void OnFileCallback(const std::string& filename);
/// `bytes` is a PNG or JPEG file. An unreadable photo, and one of any page but the one that was
/// asked for last, is dropped.
void OnPhotoCallback(int page, int pos, int pageTotal, int totalPhotos, std::string_view bytes);
void OnPhotoAuthorizationCallback(bool authorized);

}  // namespace Quendry::NativeFile
