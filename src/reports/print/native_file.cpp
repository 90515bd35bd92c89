/*
 * Keeps the callbacks that requests hand in and calls them when an answer arrives through the
 * entry points at the end. Both sides meet in one static Registrations, where a callback stays
 * after its call, so a second answer reaches it again. NativeShare stands apart: it passes the
 * file to the system in a routine and does not wait.
 */
#include "reports/print/native_file.h"

#include "engine/image/image_codec.h"
#include "engine/system/opener.h"
#include "frame/window/window.h"

namespace Quendry::NativeFile {
namespace {

/// Callbacks are called through a copy, as they may register their successor.
struct Registrations {
  NativeFileCallback File;
  NativePhotoCallback Photo;
  int PhotoPage = 0;
  NativePhotoAuthorizationCallback PhotoAuthorization;
};

Registrations& Registered() {
  static Registrations registrations;
  return registrations;
}

}  // namespace

void FileChooser(const std::string&, const std::string&, NativeFileCallback callback) {
  // File, folder and save requests share this slot, so a FolderChooser call takes the place of a
  // waiting FileChooser.
  Registered().File = std::move(callback);
}

void FolderChooser(const std::string&, NativeFileCallback callback) {
  Registered().File = std::move(callback);
}

void FileSave(const std::string&, const std::string&, const std::string&, const std::string&,
              NativeFileCallback callback) {
  Registered().File = std::move(callback);
}

bool FileLaunch(const std::filesystem::path&) {
  return false;
}

void PhotoLoader(int page, int /*itemsPerPage*/, NativePhotoCallback callback) {
  Registered().Photo = std::move(callback);
  // OnPhotoCallback compares with this: after requests for pages 1 and 2, an answer for page 1 is
  // dropped before it is decoded.
  Registered().PhotoPage = page;
}

bool GetPhotoAuthorization(NativePhotoAuthorizationCallback callback) {
  Registered().PhotoAuthorization = std::move(callback);
  return false;
}

std::shared_ptr<Engine::Texture> PhotoFileLoader(const std::string&) {
  return nullptr;
}

void NativeShare(const std::filesystem::path& filename, const std::string& /*message*/) {
  Window::RunCoroutine(Engine::OpenWithSystem(filename.string()));
}

void OnFileCallback(const std::string& filename) {
  if (const auto callback = Registered().File) callback(filename);
}

void OnPhotoCallback(int page, int pos, int pageTotal, int totalPhotos, std::string_view bytes) {
  const auto callback = Registered().Photo;
  if (!callback || page != Registered().PhotoPage) return;
  if (const auto photo = Engine::DecodeImage(bytes)) {
    callback(page, pos, pageTotal, totalPhotos, photo);
  }
}

void OnPhotoAuthorizationCallback(bool authorized) {
  if (const auto callback = Registered().PhotoAuthorization) callback(authorized);
}

}  // namespace Quendry::NativeFile
