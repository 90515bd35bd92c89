#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace Content {

/// Where a compiled file goes.
struct Asset {
  /// A built-in resource, such as "Embedded/click.mp3".
  static Asset Builtin(std::string path) { return {std::move(path), {}}; }
  /// A file of the content bundles, which the catalogue lists under `group`.
  static Asset Bundled(std::string group, std::string path) {
    return {std::move(path), std::move(group)};
  }

  std::string path;   ///< The asset path, with its extension.
  std::string group;  ///< Empty for a built-in resource.
};

/// The folder of compiled content: "builtin/", "bundles/" and "bundles/catalogue.json", and
/// "test-only.txt", which names the files that only the tests read, so that they are not installed.
/// Jobs may write at the same time.
class Output {
 public:
  explicit Output(std::filesystem::path folder) : _folder(std::move(folder)) {}

  /// Writes an asset, unless its file already holds these bytes. An asset may be written again,
  /// for another group say, but only with the same bytes: otherwise this throws.
  void Write(const Asset& asset, std::string_view bytes);

  /// Writes a file that goes with an asset and that the catalogue does not list. `ending` takes
  /// the place of the asset's extension: "@2x.png", ".slice".
  void WriteSideFile(const Asset& asset, std::string_view ending, std::string_view bytes);

  /// Keeps a group for the tests alone: the catalogue leaves it out, and its files that no other
  /// group lists, with their side files, go into "test-only.txt".
  void KeepForTests(const std::string& group);

  /// Writes the catalogue and the list of test-only files, and removes what earlier runs made and
  /// this one did not.
  void Finish();

  size_t FileCount() const { return _written.size(); }
  size_t ChangedCount() const { return _changedCount; }

 private:
  std::filesystem::path PathOf(const Asset& asset) const;
  void WriteOnce(const std::filesystem::path& path, std::string_view bytes);
  void RemoveStaleFiles(const std::filesystem::path& folder);
  std::string TestOnlyFileList() const;

  std::filesystem::path _folder;
  std::mutex _mutex;
  std::map<std::filesystem::path, size_t> _written;  ///< The hash of each file's bytes.
  std::map<std::string, std::set<std::string>> _groups;
  std::set<std::string> _testGroups;
  /// The side files of each bundled asset path.
  std::map<std::string, std::set<std::filesystem::path>> _sideFiles;
  size_t _changedCount = 0;
};

}  // namespace Content
