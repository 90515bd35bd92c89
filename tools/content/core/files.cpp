/*
 * Reads, replaces and lists files, and ties a scratch folder and a lock to the life of an object.
 * Reading starts from TryReadFile, and ReadFile turns its empty result into an error. Failed
 * system calls become exceptions through LastError, which must run before anything else can change
 * errno.
 */
#include "content/core/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "content/core/source_error.h"

namespace Content {

namespace fs = std::filesystem;

namespace {

fs::filesystem_error LastError(const char* action, const fs::path& path) {
  return {action, path, std::error_code(errno, std::generic_category())};
}

}  // namespace

std::optional<std::string> TryReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  // An empty file sets the failbit of `bytes` here, but str() still gives "", so it is not taken
  // for a missing one.
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::string ReadFile(const fs::path& path) {
  std::optional<std::string> bytes = TryReadFile(path);
  if (!bytes) throw SourceError({path}, "cannot be read");
  return std::move(*bytes);
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  // The thread id keeps concurrent writers of one path apart, and the same folder lets the rename
  // replace the file in one step.
  const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
  std::ofstream file(temporary, std::ios::binary);
  file << bytes;
  // Closing flushes the last bytes, so the check must come after it to notice a full disk.
  file.close();
  if (!file) throw LastError("cannot write", temporary);
  fs::rename(temporary, path);
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const bool wanted = extension.empty() || entry.path().extension() == extension;
    if (wanted && entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes runs repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

ScratchFolder::ScratchFolder(const fs::path& parent) {
  fs::create_directories(parent);
  // mkdtemp overwrites the six X's in place, so it needs a writable string.
  std::string name = parent / "scratch-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) throw LastError("cannot make a folder in", parent);
  _path = name;
}

ScratchFolder::~ScratchFolder() {
  // With an error code remove_all does not throw on file errors, which in a destructor would end
  // the program.
  std::error_code leftBehind;
  fs::remove_all(_path, leftBehind);
}

FileLock::FileLock(const fs::path& path) {
  fs::create_directories(path.parent_path());
  _descriptor = open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
  if (_descriptor < 0) throw LastError("cannot open", path);
  if (flock(_descriptor, LOCK_EX) != 0) {
    // Built before close, which may change errno.
    const fs::filesystem_error error = LastError("cannot lock", path);
    close(_descriptor);
    throw fs::filesystem_error(error);
  }
}

FileLock::~FileLock() {
  // Closing the descriptor also gives up the lock.
  close(_descriptor);
}

}  // namespace Content
