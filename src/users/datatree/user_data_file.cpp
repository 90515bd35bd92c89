/*
 * Wraps file operations as routines that report through an optional handler. Loads and changes
 * each share one helper, which announces the start, does the work if the file has a path, and
 * announces the end. The work runs in one go without awaiting anything, so it holds up whatever
 * runs the routine.
 */
#include "users/datatree/user_data_file.h"

#include "frame/utils/file_path.h"

namespace Quendry {
namespace {

constexpr int kStarted = 0;
constexpr int kFinished = 100;

// Covers a null file as well as an empty path, so the operations below can be given either.
bool IsNamed(const Ref<UserDataFile>& file) {
  return file && !file->FullPath().empty();
}

// The handler and the file are taken by value because a coroutine keeps its own copies of such
// parameters, while references could outlive what they refer to.
template <class Result, class Loader>
Routine Load(std::function<void(int, Result)> handler, Ref<UserDataFile> file, Loader load) {
  if (handler) handler(kStarted, Result());
  // A file without a path still leads to both calls, the second with an empty result. Handlers
  // must therefore check the result and not only the progress.
  Result result = IsNamed(file) ? Result(load(file->FullPath())) : Result();
  if (handler) handler(kFinished, std::move(result));
  co_return;
}

Routine Change(UserDataFile::ProgressDelegate handler, Ref<UserDataFile> file,
               std::function<void(const FilePath::Path&)> change) {
  if (handler) handler(kStarted);
  // The end is reported even when nothing was changed, so 100 means that the attempt is over and
  // not that it succeeded.
  if (IsNamed(file)) change(file->FullPath());
  if (handler) handler(kFinished);
  co_return;
}

}  // namespace

Routine UserDataFile::Exists(ExistsDelegate result) {
  // Unlike the loads, this reports just once and gives no progress.
  if (result) result(FilePath::FileExists(FullPath()));
  co_return;
}

Routine UserDataFile::LoadXml(LoadXmlDelegate handler, Ref<UserDataFile> file) {
  return Load(handler, file, &FilePath::LoadXDocument);
}

Routine UserDataFile::LoadTextDocument(LoadTextDelegate handler, Ref<UserDataFile> file) {
  return Load(handler, file, &FilePath::LoadTextDocument);
}

Routine UserDataFile::LoadTexture(LoadTextureDelegate handler, Ref<UserDataFile> file) {
  return Load(handler, file, &FilePath::LoadTexture);
}

Routine UserDataFile::SaveXml(ProgressDelegate handler, Ref<UserDataFile> file, XmlDocument xml) {
  // The document is captured by value because the change may run after this method has returned. A
  // null document leaves the file as it is.
  return Change(handler, file, [xml](const auto& path) {
    if (xml) FilePath::SaveXDocument(path, xml, true);
  });
}

Routine UserDataFile::SaveTextDocument(ProgressDelegate handler, Ref<UserDataFile> file,
                                       std::optional<std::string> content) {
  return Change(handler, file, [content](const auto& path) {
    if (content) FilePath::SaveTextDocument(path, *content, true);
  });
}

Routine UserDataFile::SaveTexture(ProgressDelegate handler, Ref<UserDataFile> file,
                                  Picture texture) {
  // A missing picture writes nothing, yet both progress calls are still made.
  return Change(handler, file, [texture](const auto& path) {
    if (texture) FilePath::SaveTexture(path, *texture, true);
  });
}

Routine UserDataFile::Delete(ProgressDelegate handler, Ref<UserDataFile> file) {
  return Change(handler, file, &FilePath::Delete);
}

Routine UserDataFile::CopyFile(ProgressDelegate handler, Ref<UserDataFile> source,
                               Ref<UserDataFile> destination) {
  // The shared helper checks only the source, so the destination is checked here. If either lacks
  // a path, nothing is copied.
  return Change(handler, source, [destination](const auto& path) {
    if (IsNamed(destination)) FilePath::Copy(path, destination->FullPath());
  });
}

Routine UserDataFile::Move(ProgressDelegate handler, Ref<UserDataFile> source,
                           Ref<UserDataFile> destination) {
  // As with copying, an unnamed destination leaves the source where it is.
  return Change(handler, source, [destination](const auto& path) {
    if (IsNamed(destination)) FilePath::Move(path, destination->FullPath());
  });
}

}  // namespace Quendry
