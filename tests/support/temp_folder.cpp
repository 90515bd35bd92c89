/*
 * Makes a uniquely named folder and, on destruction, ignores what cannot be removed, because a
 * destructor must not throw.
 */
#include "support/temp_folder.h"

#include "base/random.h"

namespace Testing {

TempFolder::TempFolder()
    : _path(std::filesystem::temp_directory_path() / ("veskora-" + Base::NewCompactGuid())) {
  std::filesystem::create_directory(_path);
}

TempFolder::~TempFolder() {
  std::error_code leftBehind;
  std::filesystem::remove_all(_path, leftBehind);
}

}  // namespace Testing
