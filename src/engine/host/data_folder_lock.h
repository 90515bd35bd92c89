#pragma once

#include <filesystem>

namespace Engine {

/// Keeps a second copy of the program off a data folder for as long as it exists. The system lifts
/// the lock however the program ends, so it is never left behind.
class DataFolderLock {
 public:
  /// Makes the folder if need be, open to its owner only. Throws `std::runtime_error`, with a
  /// sentence for the user, when the folder cannot be used or is in use.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int _descriptor = -1;
};

}  // namespace Engine
