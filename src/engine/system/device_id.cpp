/*
 * Reads the device's id from a file, or makes one and stores it there. The result is kept in
 * memory together with its path, so a change of the data folder leads to a new load.
 */
#include "engine/system/device_id.h"

#include "base/files.h"
#include "base/log.h"
#include "base/paths.h"
#include "base/random.h"
#include "base/strings.h"

namespace Engine {
namespace {

bool IsDeviceId(std::string_view text) {
  constexpr size_t Digits = 32;
  return text.size() == Digits && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string LoadOrCreate(const Files::Path& file) {
  // Made before the file is touched, so there is an id to return even when storing it fails.
  std::string id = NewCompactGuid();
  Guarded([&] {
    const std::optional<std::string> stored = Files::ReadIfExists(file);
    if (stored && IsDeviceId(Trim(*stored))) {
      id = Trim(*stored);
      return;
    }
    if (stored) Files::SetAside(file);
    Files::CreateFolders(file.parent_path());
    Files::Write(file, id + "\n");
  });
  return id;
}

}  // namespace

std::string DeviceId() {
  static Files::Path loadedFile;
  static std::string id;
  if (const Files::Path file = Paths::Data() / "device id"; file != loadedFile) {
    id = LoadOrCreate(file);
    loadedFile = file;
  }
  return id;
}

}  // namespace Engine
