/*
 * Resolves bundle keys to files and hands out their content through routines that wait a frame
 * before they load. Their lookups go through Find: the key's own file if its kind fits, otherwise
 * the same name with another extension of that kind. Download works from the catalogue: it
 * collects the files of the matching groups and has the system read them ahead in steps, leaving
 * decoding to the loading routines.
 */
#include "engine/assets/bundles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "base/log.h"
#include "base/paths.h"
#include "engine/assets/asset_files.h"

namespace Engine::Bundles {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view KeyPrefix = "Assets/";
constexpr size_t FilesPerFrame = 64;

fs::path Folder() {
  return Paths::Content() / "bundles";
}

std::string_view PathOf(std::string_view key) {
  if (key.starts_with(KeyPrefix)) key.remove_prefix(KeyPrefix.size());
  return key;
}

// A key without a known extension counts as Data, so Contains finds no picture for a bare name.
AssetKind KindOf(std::string_view key) {
  return AssetFiles::KindOf(fs::path(key).extension().native());
}

std::optional<fs::path> Find(std::string_view key, AssetKind kind) {
  const std::string_view path = PathOf(key);
  // Without this test, a request for the sound of cat.png would be given the picture.
  if (KindOf(path) == kind) {
    if (auto file = AssetFiles::FindExact(Folder(), path)) return file;
  }
  return AssetFiles::FindByKind(Folder(), fs::path(path).replace_extension().native(), kind);
}

/// The paths in every group that is named `key` or holds its file.
std::vector<std::string> GroupFilesOf(const std::string& key) {
  const fs::path cataloguePath = Folder() / "catalogue.json";
  const std::optional<std::string> text = AssetFiles::Read(cataloguePath);
  if (!text) return {};

  const std::optional<fs::path> file = Find(key, KindOf(key));
  // Find gives a normalised path, so the folder is normalised too before the two are compared.
  // When cat.png stands in for Assets/cat.jpg, the groups are searched for cat.png.
  const std::string member = file ? file->lexically_relative(Folder().lexically_normal()) : "";
  std::vector<std::string> files;
  try {
    const auto catalogue = nlohmann::json::parse(*text);
    for (const auto& [name, group] : catalogue.at("groups").items()) {
      const auto paths = group.get<std::vector<std::string>>();
      if (name == key || std::ranges::find(paths, member) != paths.end()) {
        files.insert(files.end(), paths.begin(), paths.end());
      }
    }
  } catch (const nlohmann::json::exception& error) {
    LogError(fmt::format("Cannot read {}: {}", cataloguePath.string(), error.what()));
  }
  return files;
}

/// Has the system fetch the file from disk in the background, so that loading it will not wait.
/// False when it cannot be opened.
bool ReadAhead(std::string_view path) {
  const std::optional<fs::path> file = AssetFiles::FindExact(Folder(), path);
  const int descriptor = file ? open(file->c_str(), O_RDONLY | O_CLOEXEC) : -1;
  if (descriptor < 0) return false;
  // The advice concerns the system's file cache, so the descriptor can be closed at once. The
  // result is ignored because a refused hint costs just speed.
  posix_fadvise(descriptor, 0, 0, POSIX_FADV_WILLNEED);
  close(descriptor);
  return true;
}

}  // namespace

bool Contains(std::string_view key) {
  return Find(key, KindOf(key)).has_value();
}

Routine LoadTexture(std::string key, std::function<void(std::shared_ptr<Texture>)> done) {
  co_await NextFrame();
  const std::optional<fs::path> file = Find(key, AssetKind::Picture);
  done(file ? AssetFiles::LoadTexture(*file) : nullptr);
}

Routine LoadBytes(std::string key, std::function<void(std::optional<std::string>)> done) {
  co_await NextFrame();
  const std::optional<fs::path> file = Find(key, AssetKind::Data);
  done(file ? AssetFiles::Read(*file) : std::nullopt);
}

Routine Locate(std::string key, AssetKind kind, std::function<void(std::optional<fs::path>)> done) {
  co_await NextFrame();
  done(Find(key, kind));
}

RoutineOf<bool> Download(std::string key, std::function<void(double)> progress) {
  const std::vector<std::string> files = GroupFilesOf(key);
  bool complete = !files.empty() || Contains(key);
  size_t done = 0;
  do {
    co_await NextFrame();
    const size_t end = std::min(files.size(), done + FilesPerFrame);
    // ReadAhead stands before the && so that it still runs after an earlier file has failed. With
    // 150 files the steps end at 64, 128 and 150, reporting about 0.43, 0.85 and 1.
    for (; done < end; ++done) complete = ReadAhead(files[done]) && complete;
    progress(files.empty() ? 1 : static_cast<double>(done) / static_cast<double>(files.size()));
  } while (done < files.size());
  co_return complete;
}

}  // namespace Engine::Bundles
