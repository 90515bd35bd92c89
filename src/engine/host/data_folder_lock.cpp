/*
 * Holds an exclusive flock on the folder's own descriptor from construction until the destructor
 * closes it. Only a lock held elsewhere counts as the folder being in use.
 */
#include "engine/host/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "base/files.h"

namespace Engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  Files::CreateFolders(folder);
  // Close-on-exec keeps a program started from this one from inheriting the descriptor, and the
  // lock with it.
  _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_descriptor < 0) {
    throw std::system_error(errno, std::generic_category(), "Cannot open " + folder.string());
  }
  // A file system without permissions or locks must not keep a student from working.
  fchmod(_descriptor, S_IRWXU);
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws.
    close(_descriptor);
    throw std::runtime_error("Another copy is already running on " + folder.string());
  }
}

DataFolderLock::~DataFolderLock() {
  close(_descriptor);
}

}  // namespace Engine
