#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "content/core/cache.h"

namespace Content {

/// The picture sets that sources draw from, each picture named "set:name":
///  - "openmoji:red-apple" or "openmoji:1F34E": word symbols, by their annotation in lower case
///    with hyphens, or by their code;
///  - "noto:red-apple": pictures for scenes;
///  - "icon:settings": one-colour interface icons, which take the `fill` around them.
/// The sets are installed into the cache when first asked for. Jobs may ask at the same time.
class PictureLibrary {
 public:
  /// `manifestFolder` holds "package.json" and "package-lock.json".
  PictureLibrary(std::filesystem::path manifestFolder, Cache cache)
      : _manifestFolder(std::move(manifestFolder)), _cache(std::move(cache)) {}

  /// The picture as an SVG document with a `viewBox`, or nothing if there is none of that name.
  std::optional<std::string> Find(std::string_view name);

 private:
  using Index = std::map<std::string, std::string, std::less<>>;

  const std::filesystem::path& Packages();
  std::optional<std::string> FindOpenMoji(std::string_view name);
  std::optional<std::string> FindNoto(std::string_view name);

  std::filesystem::path _manifestFolder;
  Cache _cache;
  std::recursive_mutex _mutex;
  std::filesystem::path _packages;
  std::string _installFailure;
  Index _openMojiCodes;
  Index _notoPictures;
};

}  // namespace Content
