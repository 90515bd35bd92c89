/*
 * Turns a file, a folder and a name into the paths by which an asset is found, and answers whether
 * it is there. Init works out the paths once; IsValid then checks the device, the built-in assets
 * or, for a content bundle, asks the file.
 */
#include "resources/resource.h"

#include "base/files.h"
#include "engine/assets/assets.h"
#include "resources/resource_file.h"

namespace Quendry {

bool Resource::IsAddress(std::string_view name) {
  return name.starts_with("http:") || name.starts_with("https:") || name.starts_with("file:");
}

void Resource::Init(Ref<ResourceFile> file, std::string_view folder, std::string_view filename) {
  _file = std::move(file);
  if (IsAddress(filename)) {
    _filename = filename;
    _fullPathname = filename;
    return;
  }

  constexpr auto Combine = ResourceFile::NativePathCombine;
  // Folder "ui" with "icons\ok.png" gives _folder "ui/icons", _filename "ok.png", _assetName "ok"
  // and, before a file's folder is put in front, _assetPath "ui/icons/ok".
  _folder = ResourceFile::NativePath(folder);
  _filename = ResourceFile::NativePath(filename);
  if (const size_t slash = _filename.rfind('/'); slash != std::string::npos) {
    _folder = Combine(_folder, _filename.substr(0, slash));
    _filename.erase(0, slash + 1);
  }
  _assetName = _filename.substr(0, _filename.rfind('.'));
  _fullPathname = Combine(_folder, _filename);
  _assetPath = Combine(_folder, _assetName);

  if (_file) {
    _fullPathname = Combine(_file->FullPathname(), _fullPathname);
    // NativePath has dropped a leading slash, so an absolute device path gets it back here.
    _assetPath = Combine(_file->Folder(), _assetPath);
  } else if ((folder.empty() ? filename : folder).starts_with('/') ||
             (!Files::IsFile(_fullPathname) && Files::IsFile("/" + _fullPathname))) {
    _fullPathname.insert(0, "/");
  }
}

bool Resource::IsValid() const {
  if (!_file) return Files::IsFile(_fullPathname);
  return IsAddressable() ? _file->VerifyResourceExists(*this) : Engine::Assets::Exists(_assetPath);
}

bool Resource::IsAddressable() const {
  return _file && _file->IsAddressable();
}

}  // namespace Quendry
