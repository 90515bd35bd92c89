#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

/// The file's bytes, or nothing when it cannot be opened.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

/// The file's bytes. Throws `SourceError` when it cannot be opened.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step, making its folders: a reader sees the old bytes or the new ones.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// The files at any depth below `folder`, sorted; only those with `extension` (".svg") if given.
/// A missing folder has none.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             std::string_view extension = {});

/// A new empty folder, removed with all it holds when the object goes.
class ScratchFolder {
 public:
  explicit ScratchFolder(
      const std::filesystem::path& parent = std::filesystem::temp_directory_path());
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

/// Keeps other processes that lock the same file waiting for as long as the object lives.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int _descriptor;
};

}  // namespace Content
