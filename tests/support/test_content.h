#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/temp_folder.h"

namespace Testing {

/// For as long as it exists, the program's content is a temporary folder that holds the framework's
/// own assets and whatever the test adds. Paths begin with "builtin/" or "bundles/".
class TestContent {
 public:
  TestContent();
  ~TestContent();

  /// Each gives the file's full path.
  std::filesystem::path Add(const std::string& path, std::string_view bytes);
  std::filesystem::path AddPicture(const std::string& path, int width, int height);
  /// A sine tone, in the format that the extension names.
  std::filesystem::path AddTone(const std::string& path, double seconds, int hertz = 440);

 private:
  TempFolder _folder;
};

}  // namespace Testing
