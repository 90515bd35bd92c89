/*
 * Turns a path below a root folder into an existing file, and a picture file into a shared
 * texture. FindByKind tries extensions in table order through FindExact, so both go through the
 * same containment check. LoadTexture keeps decoded pictures in a static map keyed by path and
 * stamps each use with a rising counter; ReleaseTextures goes by those stamps and the pointers'
 * use counts to choose what to drop.
 */
#include "engine/assets/asset_files.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

#include "base/files.h"
#include "base/log.h"
#include "engine/image/image_codec.h"
#include "engine/image/texture.h"

namespace Engine::AssetFiles {
namespace {

namespace fs = std::filesystem;

struct Extension {
  std::string_view text;
  AssetKind kind;
};

/// In order of preference. Vector pictures reach the content as PNG files under the same name.
constexpr Extension Extensions[] = {
    {".png", AssetKind::Picture}, {".jpg", AssetKind::Picture},       {".jpeg", AssetKind::Picture},
    {".svg", AssetKind::Picture}, {".mp3", AssetKind::Sound},         {".wav", AssetKind::Sound},
    {".mp4", AssetKind::Video},   {".webm", AssetKind::Video},        {".ttf", AssetKind::Font},
    {".otf", AssetKind::Font},    {".fontsettings", AssetKind::Font}, {".xml", AssetKind::Data},
    {".txt", AssetKind::Data},    {".json", AssetKind::Data},         {".vtt", AssetKind::Data},
    {".bytes", AssetKind::Data},  {".pdf", AssetKind::Data},          {".sync", AssetKind::Data},
};

struct CachedTexture {
  std::shared_ptr<Texture> texture;
  uint64_t lastUse = 0;
};

std::map<fs::path, CachedTexture>& Textures() {
  static std::map<fs::path, CachedTexture> textures;
  return textures;
}

std::shared_ptr<Texture> Decode(const fs::path& file) {
  const std::optional<std::string> bytes = Read(file);
  return bytes ? DecodeImage(*bytes) : nullptr;
}

SliceBorders ReadBorders(fs::path picture, const Texture& texture) {
  const std::optional<std::string> text = Read(picture.replace_extension(".slice"));
  if (!text) return {};
  SliceBorders borders;
  std::istringstream numbers(*text);
  if (!(numbers >> borders.left >> borders.top >> borders.right >> borders.bottom)) return {};
  // Left and top are clamped first, since the room for right and bottom depends on them: in a
  // picture 10 wide, left 7 and right 6 become 7 and 3. This also keeps the later upper bounds
  // from falling below 0.
  borders.left = std::clamp(borders.left, 0, texture.Width());
  borders.top = std::clamp(borders.top, 0, texture.Height());
  borders.right = std::clamp(borders.right, 0, texture.Width() - borders.left);
  borders.bottom = std::clamp(borders.bottom, 0, texture.Height() - borders.top);
  return borders;
}

std::shared_ptr<Texture> ReadTexture(const fs::path& file) {
  std::shared_ptr<Texture> texture = Decode(file);
  if (!texture) return nullptr;
  texture->SetName(file.stem());
  texture->SetBorders(ReadBorders(file, *texture));

  fs::path twin = file;
  twin.replace_filename(file.stem().string() + "@2x" + file.extension().string());
  texture->SetTwinLoader([twin] { return Decode(twin); });
  return texture;
}

}  // namespace

std::optional<fs::path> FindExact(const fs::path& root, std::string_view path) {
  if (!Files::StaysInside(path)) return std::nullopt;
  // Normalising gives a/./b.png and a/b.png one path, and so one cache entry in LoadTexture.
  fs::path file = (root / path).lexically_normal();
  if (!Files::IsFile(file)) return std::nullopt;
  return file;
}

std::optional<fs::path> FindByKind(const fs::path& root, std::string_view stem, AssetKind kind) {
  if (stem.empty()) return std::nullopt;
  for (const Extension& extension : Extensions) {
    if (extension.kind != kind) continue;
    // The extension is appended, not replaced, so a stem with a dot stays whole: v1.2 is tried as
    // v1.2.png.
    if (auto file = FindExact(root, std::string(stem).append(extension.text))) return file;
  }
  return std::nullopt;
}

AssetKind KindOf(std::string_view extension) {
  const auto* found = std::ranges::find(Extensions, extension, &Extension::text);
  return found != std::end(Extensions) ? found->kind : AssetKind::Data;
}

std::optional<std::string> Read(const fs::path& file) {
  std::optional<std::string> bytes;
  Guarded([&] { bytes = Files::ReadIfExists(file); });
  return bytes;
}

std::shared_ptr<Texture> LoadTexture(const fs::path& file) {
  static uint64_t uses = 0;
  auto cached = Textures().find(file);
  if (cached == Textures().end()) {
    std::shared_ptr<Texture> texture = ReadTexture(file);
    // A failure is not stored, so the next request reads the file again.
    if (!texture) return nullptr;
    cached = Textures().emplace(file, CachedTexture{std::move(texture)}).first;
  }
  cached->second.lastUse = ++uses;
  return cached->second.texture;
}

void ReleaseTextures(size_t keptBytes) {
  std::vector<std::map<fs::path, CachedTexture>::iterator> unused;
  for (auto entry = Textures().begin(); entry != Textures().end(); ++entry) {
    // A count of 1 is the map's own reference.
    if (entry->second.texture.use_count() == 1) unused.push_back(entry);
  }
  std::ranges::sort(unused, std::greater(), [](auto entry) { return entry->second.lastUse; });

  size_t bytes = 0;
  for (const auto entry : unused) {
    bytes += entry->second.texture->ByteSize();
    // The sum includes dropped pictures, so once it passes the limit every older one goes too:
    // with 8 MB kept and sizes of 5, 4 and 1 MB from newest to oldest, just the 5 stays. Erasing
    // from a std::map leaves the other collected iterators valid.
    if (bytes > keptBytes) Textures().erase(entry);
  }
}

}  // namespace Engine::AssetFiles
