#pragma once

#include <string>
#include <vector>

#include "base/routine.h"

namespace Engine {

struct FilePickerRequest {
  enum class Mode { OpenFile, OpenFolder, SaveFile };

  Mode mode = Mode::OpenFile;
  /// Where the picker starts; may be empty.
  std::string folder;
  /// The name that `SaveFile` suggests.
  std::string fileName;
  /// What the patterns are called, such as "Pictures".
  std::string filterName;
  /// Such as "*.png"; none shows every file.
  std::vector<std::string> patterns;
};

/// Lets the user pick a path with zenity while frames go on. Ends on a later frame, and gives
/// the path, or an empty text when the user cancels or there is no zenity. Stopping the routine
/// closes the picker.
RoutineOf<std::string> PickFile(FilePickerRequest request);

}  // namespace Engine
