/*
 * Writes compiled files into their folders and keeps a record of them, from which the catalogue,
 * the test-only list and the clean-up follow. Jobs may call the writing methods together, as these
 * take the mutex for each change to the record. Finish and its helpers read the record without it,
 * so Finish must wait until all jobs have ended.
 */
#include "content/core/output.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "content/core/files.h"

namespace Content {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view BuiltinFolder = "builtin";
constexpr std::string_view BundlesFolder = "bundles";
constexpr std::string_view TestOnlyList = "test-only.txt";
/// The guide maker fills this one, once the program can run on the rest.
constexpr std::string_view GuideFolder = "builtin/Help";

}  // namespace

void Output::Write(const Asset& asset, std::string_view bytes) {
  // Called before the lock is taken, since WriteOnce locks the same mutex, which is not recursive.
  WriteOnce(PathOf(asset), bytes);
  if (asset.group.empty()) return;
  const std::lock_guard lock(_mutex);
  _groups[asset.group].insert(asset.path);
}

void Output::WriteSideFile(const Asset& asset, std::string_view ending, std::string_view bytes) {
  const fs::path path = PathOf(asset).replace_extension().concat(ending);
  WriteOnce(path, bytes);
  if (asset.group.empty()) return;
  const std::lock_guard lock(_mutex);
  _sideFiles[asset.path].insert(path);
}

void Output::KeepForTests(const std::string& group) {
  const std::lock_guard lock(_mutex);
  _testGroups.insert(group);
}

void Output::Finish() {
  nlohmann::json groups = nlohmann::json::object();
  for (const auto& [name, paths] : _groups) {
    if (!_testGroups.contains(name)) groups[name] = paths;
  }
  WriteOnce(_folder / BundlesFolder / "catalogue.json",
            nlohmann::json{{"groups", groups}}.dump(1) + "\n");
  WriteOnce(_folder / TestOnlyList, TestOnlyFileList());
  // The sweep comes last: by now the catalogue is in `_written` too, and so survives in its
  // folder.
  RemoveStaleFiles(_folder / BuiltinFolder);
  RemoveStaleFiles(_folder / BundlesFolder);
}

fs::path Output::PathOf(const Asset& asset) const {
  // Normal form gives one file one key, spelled as ListFiles will find it: "a/./b.png" becomes
  // "a/b.png". It also brings escapes to the front, so "a/../../b" becomes "../b" and is refused.
  const fs::path path = fs::path(asset.path).lexically_normal();
  if (path.empty() || path.is_absolute() || *path.begin() == "..") {
    throw std::runtime_error("\"" + asset.path + "\" is not a path inside the content folder");
  }
  return _folder / (asset.group.empty() ? BuiltinFolder : BundlesFolder) / path;
}

void Output::WriteOnce(const fs::path& path, std::string_view bytes) {
  const size_t hash = std::hash<std::string_view>()(bytes);
  {
    const std::lock_guard lock(_mutex);
    // The first caller claims the path and does the writing. A later one with an equal hash
    // returns at once, perhaps before the file is on disk; a different hash throws.
    const auto [entry, isNew] = _written.emplace(path, hash);
    if (entry->second != hash) throw std::runtime_error("two sources make " + path.string());
    if (!isNew) return;
  }
  // An unchanged file is left alone and keeps its time stamp.
  if (TryReadFile(path) == bytes) return;
  WriteFile(path, bytes);
  const std::lock_guard lock(_mutex);
  ++_changedCount;
}

std::string Output::TestOnlyFileList() const {
  std::set<std::string> shipped;
  for (const auto& [name, paths] : _groups) {
    if (!_testGroups.contains(name)) shipped.insert(paths.begin(), paths.end());
  }
  std::set<fs::path> files;
  for (const std::string& name : _testGroups) {
    const auto group = _groups.find(name);
    if (group == _groups.end()) continue;
    for (const std::string& path : group->second) {
      // A path that a shipped group lists as well must be installed, so it stays off the list.
      if (shipped.contains(path)) continue;
      // The group's name only selects the bundles folder here; it is no part of the path.
      files.insert(PathOf(Asset::Bundled(name, path)));
      if (const auto sides = _sideFiles.find(path); sides != _sideFiles.end()) {
        files.insert(sides->second.begin(), sides->second.end());
      }
    }
  }
  std::string list;
  for (const fs::path& file : files) list += file.lexically_relative(_folder).string() + '\n';
  return list;
}

void Output::RemoveStaleFiles(const fs::path& folder) {
  // ListFiles returns a finished list, so removing files does not disturb the walk.
  for (const fs::path& path : ListFiles(folder)) {
    // Spares the files directly in the guide folder, but not those in folders below it.
    if (_written.contains(path) || path.parent_path() == _folder / GuideFolder) continue;
    fs::remove(path);
    ++_changedCount;
  }
}

}  // namespace Content
