#pragma once

#include <fstream>

#include "base/files.h"
#include "base/log.h"
#include "base/paths.h"
#include "support/temp_folder.h"

namespace Testing {

/// Gives the next input an empty data folder, so that the error log stays short and no file of an
/// earlier input is found.
inline void EmptyDataFolder() {
  static const TempFolder folder;
  Base::SetLogSink([](Base::LogLevel, const std::string&) {});
  Base::Paths::SetData(folder / "data");
  std::filesystem::remove_all(folder / "data");
  std::filesystem::create_directory(folder / "data");
}

/// Writes a file below the data folder, without waiting for the disk.
inline void PutDataFile(const std::filesystem::path& name, std::string_view bytes) {
  const std::filesystem::path path = Base::Paths::Data() / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace Testing
