/*
 * Finds SVG pictures by "set:name" in npm packages, which are installed into the cache folder at
 * first need. `Find` splits the name, takes the mutex and turns to the set, which either reads a
 * file of its package or builds the SVG from a JSON collection. The package folder, the message of
 * a failed installation and both indexes are filled on first use and stay for the life of the
 * library; they are touched only under that mutex.
 */
#include "content/media/picture_library.h"

#include <fmt/core.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "content/core/files.h"
#include "content/core/process.h"
#include "content/core/source_error.h"

namespace Content {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Manifest = "package.json";
constexpr std::string_view LockFile = "package-lock.json";

/// The installed packages. They take their place by a rename, so a folder that exists is whole.
fs::path InstallPackages(const fs::path& manifestFolder, const Cache& cache) {
  // The folder is named after the content of the lock file, so a changed lock file leads to a new
  // installation beside the old one.
  const std::string key = CacheKey({ReadFile(manifestFolder / LockFile)});
  fs::path packages = cache.Folder() / "packages" / key;
  // Taken before the check below, so that whoever had to wait finds the finished folder and does
  // not install again.
  const FileLock lock(cache.Folder() / "packages" / "lock");
  if (fs::exists(packages)) return packages;

  // Made next to the final place because a rename works only within one file system.
  const ScratchFolder scratch(packages.parent_path());
  for (std::string_view name : {Manifest, LockFile}) {
    fs::copy_file(manifestFolder / name, scratch.Path() / name);
  }
  // `npm ci` installs just what the lock file names and fails if the manifest disagrees, so the
  // key above stands for what is installed.
  RunProgram({"npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund"}, scratch.Path());
  fs::rename(scratch.Path() / "node_modules", packages);
  return packages;
}

/// "Woman: red hair" becomes "woman-red-hair".
std::string Hyphenate(std::string_view annotation) {
  // A run of other ASCII characters gives one hyphen, while bytes from 0x80 up vanish without one:
  // in the default locale, "piñata" becomes "piata".
  std::string name;
  for (const unsigned char letter : annotation) {
    if (std::isalnum(letter) != 0) {
      name += static_cast<char>(std::tolower(letter));
    } else if (letter < 0x80 && !name.empty() && name.back() != '-') {
      name += '-';
    }
  }
  if (name.ends_with('-')) name.pop_back();
  return name;
}

}  // namespace

std::optional<std::string> PictureLibrary::Find(std::string_view name) {
  const size_t colon = name.find(':');
  // The part after the colon becomes a file name, so a name with a slash counts as unknown.
  if (colon == std::string_view::npos || name.find('/') != std::string_view::npos) return {};
  const std::string_view set = name.substr(0, colon);
  const std::string_view picture = name.substr(colon + 1);

  const std::lock_guard lock(_mutex);
  if (set == "openmoji") return FindOpenMoji(picture);
  if (set == "noto") return FindNoto(picture);
  if (set != "icon") return std::nullopt;
  return TryReadFile(Packages() / fmt::format("@material-design-icons/svg/round/{}.svg", picture));
}

const fs::path& PictureLibrary::Packages() {
  // Without the network every picture would otherwise wait for an installation of its own to fail.
  if (_packages.empty() && _installFailure.empty()) {
    try {
      _packages = InstallPackages(_manifestFolder, _cache);
    } catch (const std::exception& error) {
      // Later calls throw this same message at once; only a new library tries the installation
      // again.
      _installFailure = error.what();
    }
  }
  if (_packages.empty()) throw SourceError({_manifestFolder / Manifest}, _installFailure);
  return _packages;
}

std::optional<std::string> PictureLibrary::FindOpenMoji(std::string_view name) {
  const fs::path folder = Packages() / "openmoji";
  if (_openMojiCodes.empty()) {
    for (const auto& entry : nlohmann::json::parse(ReadFile(folder / "data/openmoji.json"))) {
      // When two annotations come out alike, `emplace` keeps the first.
      _openMojiCodes.emplace(Hyphenate(entry.at("annotation").get<std::string>()),
                             entry.at("hexcode").get<std::string>());
    }
  }
  // A name that is no annotation is taken for a code: "1F34E" leads to "color/svg/1F34E.svg".
  const auto named = _openMojiCodes.find(name);
  const std::string_view code = named == _openMojiCodes.end() ? name : named->second;
  return TryReadFile(folder / fmt::format("color/svg/{}.svg", code));
}

std::optional<std::string> PictureLibrary::FindNoto(std::string_view name) {
  if (_notoPictures.empty()) {
    const auto set = nlohmann::json::parse(ReadFile(Packages() / "@iconify-json/noto/icons.json"));
    for (const auto& [iconName, icon] : set.at("icons").items()) {
      // The collection holds only the inside of each SVG. An icon without an origin starts at 0,
      // and one without a size takes the size of the set.
      _notoPictures[iconName] =
          fmt::format(R"(<svg viewBox="{} {} {} {}">{}</svg>)", icon.value("left", 0.0),
                      icon.value("top", 0.0), icon.value("width", set.at("width").get<double>()),
                      icon.value("height", set.at("height").get<double>()),
                      icon.at("body").get_ref<const std::string&>());
    }
  }
  const auto picture = _notoPictures.find(name);
  if (picture == _notoPictures.end()) return std::nullopt;
  return picture->second;
}

}  // namespace Content
