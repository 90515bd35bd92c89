/*
 * Serves the built-in assets by adding their folder to each path and leaving the search, picture
 * decoding and picture cache to AssetFiles. Fonts are cached here instead: LoadFont finds the
 * file, picks a reader by its extension and keeps the result in a map that ReleaseUnused does not
 * touch.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <map>

#include "base/paths.h"
#include "base/strings.h"
#include "engine/assets/asset_files.h"
#include "engine/text/font_face.h"

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;

/// Enough to keep the pictures of buttons and dialogs from one screen to the next.
constexpr size_t KeptUnusedBytes = 8 << 20;

// Exists looks through these, so a kind left out would make its assets seem absent.
constexpr AssetKind AllKinds[] = {AssetKind::Picture, AssetKind::Sound, AssetKind::Data,
                                  AssetKind::Font, AssetKind::Video};

fs::path Folder() {
  return Paths::Content() / "builtin";
}

std::shared_ptr<FontFace> ReadPictureFont(const fs::path& file) {
  const std::optional<std::string> list = AssetFiles::Read(file);
  if (!list) return nullptr;

  std::vector<std::shared_ptr<Texture>> pictures;
  for (const std::string& name : SplitLines(*list)) {
    const std::optional<fs::path> picture = AssetFiles::FindExact(file.parent_path(), name);
    // A missing picture leaves a null in its place, so the later ones keep their position in the
    // list.
    pictures.push_back(picture ? AssetFiles::LoadTexture(*picture) : nullptr);
  }
  return FontFace::FromPictures(std::move(pictures));
}

std::shared_ptr<FontFace> ReadFont(std::string_view path) {
  const std::optional<fs::path> file = Find(path, AssetKind::Font);
  if (!file) return nullptr;
  // The extension table has .ttf and .otf earlier, so a picture font is reached when neither
  // exists under the name.
  return file->extension() == ".fontsettings" ? ReadPictureFont(*file) : FontFace::FromFile(*file);
}

}  // namespace

std::optional<fs::path> Find(std::string_view path, AssetKind kind) {
  return AssetFiles::FindByKind(Folder(), path, kind);
}

bool Exists(std::string_view path) {
  return std::ranges::any_of(AllKinds,
                             [&](AssetKind kind) { return Find(path, kind).has_value(); });
}

std::shared_ptr<Texture> LoadTexture(std::string_view path) {
  const std::optional<fs::path> file = Find(path, AssetKind::Picture);
  return file ? AssetFiles::LoadTexture(*file) : nullptr;
}

std::shared_ptr<FontFace> LoadFont(std::string_view path) {
  // Every text asks for its font.
  static std::map<std::string, std::shared_ptr<FontFace>> fonts;
  // The folder is part of the key, so a change of content folder does not bring back a font from
  // the previous one.
  const std::string key = Folder().native() + '/' + std::string(path);
  if (const auto found = fonts.find(key); found != fonts.end()) return found->second;
  std::shared_ptr<FontFace> font = ReadFont(path);
  if (font) fonts.emplace(key, font);
  return font;
}

std::optional<std::string> LoadBytes(std::string_view path) {
  const std::optional<fs::path> file = Find(path, AssetKind::Data);
  return file ? AssetFiles::Read(*file) : std::nullopt;
}

void ReleaseUnused() {
  AssetFiles::ReleaseTextures(KeptUnusedBytes);
}

}  // namespace Engine::Assets
