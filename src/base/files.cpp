/*
 * Reads, replaces, lists and removes files with POSIX calls and std::filesystem, turning failures
 * into FileError. Reads, listings and changes are announced to Begin, where an installed injector
 * can make them fail. Write and WriteStreamed share Replace, which fills a temporary file, syncs
 * it and hands it to Rename; Rename then syncs the folder, so the new name lasts too. OpenFile
 * owns the descriptor during such work. The injector is the only state kept between calls.
 */
#include "base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <streambuf>

#include "base/scope_exit.h"
#include "base/strings.h"

namespace Base::Files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnlyFile = 0600;
constexpr mode_t kOwnerOnlyFolder = 0700;

// A local static is built on first use, so it is ready even for code that runs while other statics
// are being set up.
FaultInjector& Injector() {
  static FaultInjector injector;
  return injector;
}

[[noreturn]] void Fail(const Path& path, int error) {
  throw FileError(fmt::format("{}: {}", path.string(), std::strerror(error)));
}

/// Every step that touches the disk announces itself here first.
void Begin(Operation operation, const Path& path) {
  // The system calls take C strings, which end at the first NUL: "a\0b" would act on "a". Such a
  // path is refused before the injector is asked.
  if (Contains(path.native(), std::string_view("\0", 1))) Fail(path, EINVAL);
  if (const int error = Injector() ? Injector()(operation, path) : 0) Fail(path, error);
}

class OpenFile {
 public:
  // The mode matters only when O_CREAT makes a new file; an existing one keeps its own. When open
  // fails the constructor throws, so the destructor does not run and never closes -1.
  OpenFile(Path path, int flags)
      : _path(std::move(path)),
        _descriptor(open(_path.c_str(), flags | O_CLOEXEC, kOwnerOnlyFile)) {
    if (_descriptor < 0) Fail(_path, errno);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(_descriptor); }

  std::string ReadAll() const {
    std::string bytes;
    char buffer[1 << 16];
    // A count of 0 is the end of the file and ends the loop. A call interrupted by a signal gives
    // -1 with EINTR and is simply repeated.
    while (const ssize_t count = read(_descriptor, buffer, sizeof buffer)) {
      if (count > 0) bytes.append(buffer, count);
      if (count < 0 && errno != EINTR) Fail(_path, errno);
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      // One call may take only part of the bytes: if 4 of 10 are written, the next round offers
      // the remaining 6.
      const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
      if (count > 0) bytes.remove_prefix(count);
      if (count < 0 && errno != EINTR) Fail(_path, errno);
    }
  }

  void Sync() const {
    // Some file systems cannot synchronise a folder, and say so with EINVAL.
    if (fsync(_descriptor) != 0 && errno != EINVAL) Fail(_path, errno);
  }

 private:
  // Must stay declared before _descriptor, whose initialiser opens this path.
  Path _path;
  int _descriptor;
};

/// Makes a change of the folder that holds `entry` last. The change has happened by now and cannot
/// be taken back, so it is not reported as failed when only this step does.
void SyncFolderOf(const Path& entry) {
  // A bare name such as "a.txt" has no parent path; its folder is the current one.
  const Path folder = entry.has_parent_path() ? entry.parent_path() : ".";
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

using BlockWriter = std::function<void(std::string_view block)>;

/// Writes a temporary file beside `path` through the writer that `fill` is given, and then puts it
/// in the file's place.
template <class Fill>
void Replace(const Path& path, Fill fill) {
  // Lies in the same folder as the target because rename cannot move a file across file systems.
  const Path temporary = path.native() + ".tmp";
  // Announces the final path, so an injector sees the name the caller gave and not the temporary
  // one.
  Begin(Operation::Create, path);
  // Declared before the file, so it runs after the descriptor is closed, also when a step throws.
  // After a successful rename the temporary name is gone and unlink does nothing.
  const ScopeExit removeLeftover([&] { unlink(temporary.c_str()); });
  // O_TRUNC drops what a crashed run may have left under this name. O_NOFOLLOW makes the open fail
  // if the name is a symbolic link, instead of writing to the link's target.
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  fill(BlockWriter([&](std::string_view block) {
    Begin(Operation::Write, path);
    file.WriteAll(block);
  }));
  Begin(Operation::Sync, path);
  // Must come before the rename; otherwise a crash could leave the final name on a file whose
  // bytes never reached the disk.
  file.Sync();
  Rename(temporary, path);
}

/// Gathers what a stream writes into blocks, and hands over each block when it is full and at
/// every flush. A failure to write one leaves the stream's operation with the `FileError`.
class BlockBuffer : public std::streambuf {
 public:
  explicit BlockBuffer(BlockWriter writeBlock) : _writeBlock(std::move(writeBlock)) { Restart(); }

 protected:
  // The stream calls this when the block is full. Writing it out makes room for the character that
  // did not fit; eof means there is none to store. The result must differ from eof, which would
  // signal failure.
  int_type overflow(int_type character) override {
    WriteOut();
    if (!traits_type::eq_int_type(character, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(character);
      pbump(1);
    }
    return traits_type::not_eof(character);
  }

  int sync() override {
    WriteOut();
    return 0;
  }

 private:
  static constexpr size_t kBlockSize = 1 << 16;

  void Restart() { setp(_block.data(), _block.data() + _block.size()); }

  void WriteOut() {
    // With nothing gathered no write is announced, so a flush straight after another has no
    // effect.
    if (pptr() == pbase()) return;
    _writeBlock({pbase(), static_cast<size_t>(pptr() - pbase())});
    Restart();
  }

  BlockWriter _writeBlock;
  std::string _block = std::string(kBlockSize, '\0');
};

template <class Predicate>
std::vector<Path> List(const Path& folder, Predicate wanted) {
  Begin(Operation::Read, folder);
  std::vector<Path> paths;
  std::error_code error;
  // The error_code forms keep the iterator from throwing; an error ends the loop and is judged
  // below.
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (wanted(*entry)) paths.push_back(entry->path());
  }
  // A missing folder gives an empty list. Any other error throws, even if some entries were
  // already gathered.
  if (error && error != std::errc::no_such_file_or_directory) Fail(folder, error.value());
  // The system returns entries in no fixed order, so sorting makes the result repeatable.
  std::ranges::sort(paths, {}, &Path::native);
  return paths;
}

}  // namespace

std::optional<std::string> ReadIfExists(const Path& path) {
  Begin(Operation::Read, path);
  // ENOTDIR means that a parent in the path is a file, so nothing can exist below it. Other errors
  // fall through to OpenFile, which reports them.
  if (access(path.c_str(), F_OK) != 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  return OpenFile(path, O_RDONLY).ReadAll();
}

std::string Read(const Path& path) {
  Begin(Operation::Read, path);
  return OpenFile(path, O_RDONLY).ReadAll();
}

void Write(const Path& path, std::string_view bytes) {
  Replace(path, [&](const BlockWriter& writeBlock) { writeBlock(bytes); });
}

void WriteStreamed(const Path& path, const std::function<void(std::ostream& out)>& write) {
  Replace(path, [&](BlockWriter writeBlock) {
    BlockBuffer buffer(std::move(writeBlock));
    std::ostream out(&buffer);
    // A stream catches what its buffer throws and only sets badbit. With badbit in the exception
    // mask it rethrows the original exception, so the FileError reaches the caller.
    out.exceptions(std::ios::badbit);
    write(out);
    // Sends the last, partly filled block; the buffer's destructor would not.
    out.flush();
  });
}

void Append(const Path& path, std::string_view bytes) {
  Begin(Operation::Append, path);
  // O_APPEND places each write at the current end of the file, and O_CREAT starts a missing log.
  OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

Path SetAside(const Path& path) {
  Path target = path.native() + ".bad";
  // Rename would replace an existing target, so a free name is sought first. With "a.bad" and
  // "a.bad2" taken, "a" becomes "a.bad3".
  for (int number = 2; access(target.c_str(), F_OK) == 0; ++number) {
    target = fmt::format("{}.bad{}", path.native(), number);
  }
  Rename(path, target);
  return target;
}

void Rename(const Path& from, const Path& to) {
  Begin(Operation::Rename, to);
  if (rename(from.c_str(), to.c_str()) != 0) Fail(to, errno);
  SyncFolderOf(to);
  // A move between folders changes both, so both must be synced.
  if (from.parent_path() != to.parent_path()) SyncFolderOf(from);
}

void CreateFolders(const Path& path) {
  if (path.empty() || IsFolder(path)) return;
  // Parents come first: for "a/b/c" with only "a" present, this makes "a/b" and then "a/b/c". The
  // recursion ends at an existing folder or an empty path.
  CreateFolders(path.parent_path());
  Begin(Operation::CreateFolder, path);
  if (mkdir(path.c_str(), kOwnerOnlyFolder) != 0) {
    // IsFolder makes system calls that may overwrite errno. If the folder exists by now, perhaps
    // made by another process, the goal is met.
    const int error = errno;
    if (!IsFolder(path)) Fail(path, error);
  }
  SyncFolderOf(path);
}

void Remove(const Path& path) {
  Begin(Operation::Remove, path);
  if (unlink(path.c_str()) == 0) {
    SyncFolderOf(path);
  } else if (errno != ENOENT) {
    Fail(path, errno);
  }
}

void RemoveFolder(const Path& path) {
  Begin(Operation::Remove, path);
  std::error_code error;
  fs::remove_all(path, error);
  if (error) Fail(path, error.value());
  SyncFolderOf(path);
}

bool IsFile(const Path& path) {
  std::error_code unreadable;
  return fs::is_regular_file(path, unreadable);
}

bool IsFolder(const Path& path) {
  std::error_code unreadable;
  return fs::is_directory(path, unreadable);
}

std::vector<Path> ListFiles(const Path& folder, std::string_view ending) {
  return List(folder, [ending](const fs::directory_entry& entry) {
    // The entry mostly knows its kind already, which spares a system call for each file.
    std::error_code unreadable;
    return entry.path().native().ends_with(ending) && entry.is_regular_file(unreadable);
  });
}

std::vector<Path> ListFolders(const Path& folder) {
  return List(folder, IsFolder);
}

DateTime LastWriteTime(const Path& path) {
  struct stat status{};
  if (stat(path.c_str(), &status) != 0) Fail(path, errno);
  // Dividing by 100 turns nanoseconds into ticks: 500,000,000 ns become 5,000,000.
  const TimeSpan sinceEpoch = TimeSpan::FromSeconds(static_cast<double>(status.st_mtim.tv_sec)) +
                              TimeSpan::FromTicks(status.st_mtim.tv_nsec / 100);
  return DateTime::FromUnixTime(sinceEpoch).ToLocalTime();
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool StaysInside(std::string_view relative) {
  if (relative.starts_with('/') || relative.find('\0') != std::string_view::npos) return false;
  // Resolves dots by text alone, without the disk: "a/../b" becomes "b" and passes, while
  // "a/../../b" becomes "../b" and is refused.
  const Path normal = Path(relative).lexically_normal();
  return normal.empty() || *normal.begin() != "..";
}

void SetFaultInjector(FaultInjector injector) {
  Injector() = std::move(injector);
}

}  // namespace Base::Files
